<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BestTimes</name>
    <message>
        <source>Enter your name</source>
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>Top 10 Score</source>
        <translation>Nouveau meilleur temps</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message numerus="yes">
        <source>the field has fewer than %n rows or columns</source>
        <translation>
            <numerusform>le champ a moins de %n ligne ou colonne</numerusform>
            <numerusform>le champ a moins de %n lignes ou colonnes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the field has more than %n tiles</source>
        <translation>
            <numerusform>le champ a plus de %n case</numerusform>
            <numerusform>le champ a plus de %n cases</numerusform>
        </translation>
    </message>
    <message>
        <source>bomb %1 lies outside the field</source>
        <translation>la bombe %1 est hors du champ</translation>
    </message>
    <message>
        <source>bomb %1 is listed twice</source>
        <translation>la bombe %1 figure deux fois dans la liste</translation>
    </message>
    <message>
        <source>the field has no tile without a bomb</source>
        <translation>le champ n&apos;a aucune case sans bombe</translation>
    </message>
    <message>
        <source>the file is larger than a record can be</source>
        <translation>le fichier est plus grand qu&apos;une partie enregistrée ne peut l&apos;être</translation>
    </message>
    <message>
        <source>a record has only one field line</source>
        <translation>une partie enregistrée n&apos;a qu&apos;une seule ligne «&#xa0;field&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no move of a recorded game</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un coup d&apos;une partie enregistrée</translation>
    </message>
    <message>
        <source>a move comes before the field line</source>
        <translation>un coup précède la ligne «&#xa0;field&#xa0;»</translation>
    </message>
    <message>
        <source>tile %1 lies outside the field</source>
        <translation>la case %1 est hors du champ</translation>
    </message>
    <message>
        <source>the record has no field line</source>
        <translation>la partie enregistrée n&apos;a pas de ligne «&#xa0;field&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Playing field</source>
        <translation>Champ de jeu</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s)</source>
        <translation>
            <numerusform>%1 sur %2 cases, %n bombe</numerusform>
            <numerusform>%1 sur %2 cases, %n bombes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s), game over</source>
        <translation>
            <numerusform>%1 sur %2 cases, %n bombe, partie terminée</numerusform>
            <numerusform>%1 sur %2 cases, %n bombes, partie terminée</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s) around</source>
        <comment>a tile</comment>
        <translation>
            <numerusform>%n bombe autour</numerusform>
            <numerusform>%n bombes autour</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a tile</comment>
        <translation>vide</translation>
    </message>
    <message>
        <source>flagged</source>
        <comment>a tile</comment>
        <translation>drapeau</translation>
    </message>
    <message>
        <source>question mark</source>
        <comment>a tile</comment>
        <translation>point d&apos;interrogation</translation>
    </message>
    <message>
        <source>bomb</source>
        <comment>a tile</comment>
        <translation>bombe</translation>
    </message>
    <message>
        <source>exploded bomb</source>
        <comment>a tile</comment>
        <translation>bombe explosée</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <comment>a tile</comment>
        <translation>drapeau erroné</translation>
    </message>
    <message>
        <source>covered</source>
        <comment>a tile</comment>
        <translation>couverte</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a tile&apos;s name, then the news said on it</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>hint: row %1, column %2</source>
        <translation>indice&#xa0;: ligne %1, colonne %2</translation>
    </message>
    <message numerus="yes">
        <source>chord: %n tile(s) opened</source>
        <translation>
            <numerusform>deux boutons&#xa0;: %n case découverte</numerusform>
            <numerusform>deux boutons&#xa0;: %n cases découvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>chord: nothing to open</source>
        <translation>deux boutons&#xa0;: rien à découvrir</translation>
    </message>
    <message>
        <source>%L1</source>
        <comment>the number a tile shows as it is uncovered</comment>
        <translation>%L1</translation>
    </message>
    <message numerus="yes">
        <source>empty, %n tile(s) opened</source>
        <translation>
            <numerusform>vide, %n case découverte</numerusform>
            <numerusform>vide, %n cases découvertes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPart</name>
    <message numerus="yes">
        <source>Bombs left: %1, time: %n second(s)</source>
        <translation>
            <numerusform>Bombes restantes&#xa0;: %1, temps&#xa0;: %n seconde</numerusform>
            <numerusform>Bombes restantes&#xa0;: %1, temps&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bomb! You lost after %n second(s)</source>
        <translation>
            <numerusform>Bombe&#xa0;! Perdu après %n seconde</numerusform>
            <numerusform>Bombe&#xa0;! Perdu après %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordFolder</name>
    <message>
        <source>cannot create the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no key named &apos;%1&apos;</source>
        <translation>aucune touche ne s&apos;appelle «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>fusefield: %1 is no game record: %2</source>
        <translation>fusefield&#xa0;: %1 n&apos;est pas une partie enregistrée&#xa0;: %2</translation>
    </message>
    <message>
        <source>fusefield: --replay needs the name of a record file</source>
        <translation>fusefield&#xa0;: --replay attend le nom d&apos;un fichier de partie enregistrée</translation>
    </message>
    <message>
        <source>fusefield: cannot read %1</source>
        <translation>fusefield&#xa0;: impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>RetryBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>ScenarioLine</name>
    <message>
        <source>%1 takes at least %2 or %3 arguments, not %4</source>
        <translation>nombre d&apos;arguments de %1&#xa0;: %4 au lieu d&apos;au moins %2 ou %3</translation>
    </message>
    <message>
        <source>%1 takes at least %2 arguments, not %3</source>
        <translation>nombre d&apos;arguments de %1&#xa0;: %3 au lieu d&apos;au moins %2</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3 arguments, not %4</source>
        <translation>nombre d&apos;arguments de %1&#xa0;: %4 au lieu de %2 ou %3</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments, not %3</source>
        <translation>nombre d&apos;arguments de %1&#xa0;: %3 au lieu de %2</translation>
    </message>
    <message>
        <source>the last argument of %1 (&apos;%2&apos;) is not %3</source>
        <translation>le dernier argument de %1 («&#xa0;%2&#xa0;») n&apos;est pas %3</translation>
    </message>
    <message>
        <source>the last argument of %1 (&apos;%2&apos;) is not %3 or %4</source>
        <translation>le dernier argument de %1 («&#xa0;%2&#xa0;») n&apos;est ni %3 ni %4</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>argument %1 of %2 (&apos;%3&apos;) is not a whole number from %4 to %5</source>
        <translation>l&apos;argument %1 de %2 («&#xa0;%3&#xa0;») n&apos;est pas un nombre entier de %4 à %5</translation>
    </message>
</context>
<context>
    <name>TopPart</name>
    <message>
        <source>Playing</source>
        <comment>the face</comment>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>Pressed</source>
        <comment>the face</comment>
        <translation>Enfoncé</translation>
    </message>
    <message>
        <source>Uncovering</source>
        <comment>the face</comment>
        <translation>Découverte en cours</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>the face</comment>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>the face</comment>
        <translation>Perdu</translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>Gagné en %n seconde</numerusform>
            <numerusform>Gagné en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Bombs left: %1</source>
        <translation>Bombes restantes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombes restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n second(s)</source>
        <translation>
            <numerusform>Temps&#xa0;: %n seconde</numerusform>
            <numerusform>Temps&#xa0;: %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Fusefield</source>
        <translation>À propos de Fusefield</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>frmBestTimes</name>
    <message>
        <source>Best Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Meilleurs temps pour %1 sur %2 cases, %n bombe, champs logiques</numerusform>
            <numerusform>Meilleurs temps pour %1 sur %2 cases, %n bombes, champs logiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Meilleurs temps pour %1 sur %2 cases, %n bombe</numerusform>
            <numerusform>Meilleurs temps pour %1 sur %2 cases, %n bombes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n second(s)</source>
        <comment>rank, time</comment>
        <translation>
            <numerusform>%1 %n seconde</numerusform>
            <numerusform>%1 %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n second(s)</source>
        <comment>rank, name, time</comment>
        <translation>
            <numerusform>%1 %2, %n seconde</numerusform>
            <numerusform>%1 %2, %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>rank, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <comment>rank, name, time</comment>
        <translation>%1 %2, %3</translation>
    </message>
</context>
<context>
    <name>frmCustom</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Bombes&#xa0;:</translation>
    </message>
    <message>
        <source>Logic fields: at most %1 bombs in every 100 tiles. A denser field is played as an ordinary one.</source>
        <translation>Champs logiques&#xa0;: au plus %1 bombes pour 100 cases. Un champ plus dense se joue comme un champ ordinaire.</translation>
    </message>
    <message>
        <source>Rows set to %1</source>
        <comment>the corrected number</comment>
        <translation>Lignes fixées à %1</translation>
    </message>
    <message>
        <source>Columns set to %1</source>
        <comment>the corrected number</comment>
        <translation>Colonnes fixées à %1</translation>
    </message>
    <message>
        <source>Mines set to %1</source>
        <comment>the corrected number</comment>
        <translation>Bombes fixées à %1</translation>
    </message>
</context>
<context>
    <name>frmFuseField</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermédiaire</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personnalisé...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Indi&amp;ce</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marques (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times</source>
        <translation>Meilleurs &amp;temps</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>L&amp;ast Game...</source>
        <translation>Dernière p&amp;artie...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Fusefield...</source>
        <translation>À &amp;propos de Fusefield...</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermédiaire</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s)</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n bombe</numerusform>
            <numerusform>%1, %2 × %3, %n bombes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n bombe</numerusform>
            <numerusform>%1 × %2, %n bombes</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Logic Fields</source>
        <translation>Champs &amp;logiques</translation>
    </message>
    <message>
        <source>No logic field of this size came in time: this is an ordinary field, and it may need a guess.</source>
        <translation>Aucun champ logique de cette taille n&apos;a été prêt à temps&#xa0;: ce champ est ordinaire et peut demander de deviner.</translation>
    </message>
    <message>
        <source>Best Times: Logic Fields</source>
        <translation>Meilleurs temps&#xa0;: champs logiques</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s), logic fields</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n bombe, champs logiques</numerusform>
            <numerusform>%1, %2 × %3, %n bombes, champs logiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n bombe, champs logiques</numerusform>
            <numerusform>%1 × %2, %n bombes, champs logiques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the statistics of %n game(s)</source>
        <translation>
            <numerusform>les statistiques de %n partie</numerusform>
            <numerusform>les statistiques de %n parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best time(s)</source>
        <translation>
            <numerusform>%n meilleur temps</numerusform>
            <numerusform>%n meilleurs temps</numerusform>
        </translation>
    </message>
    <message>
        <source>another FuseField window holds the settings file&apos;s lock</source>
        <translation>une autre fenêtre de FuseField détient le verrou du fichier de réglages</translation>
    </message>
    <message>
        <source>the settings file or its folder cannot be written (read-only, or the disk is full)</source>
        <translation>le fichier de réglages ou son dossier n&apos;est pas accessible en écriture (lecture seule, ou disque plein)</translation>
    </message>
    <message>
        <source>fusefield: not saved to %1: %2; %3</source>
        <translation>fusefield&#xa0;: non enregistré dans %1&#xa0;: %2&#xa0;; %3</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Raison&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Retry once that is mended, or Quit without them.</source>
        <translation>Réessayez une fois le problème réglé, ou quittez sans les enregistrer.</translation>
    </message>
    <message>
        <source>Fusefield</source>
        <translation>Fusefield</translation>
    </message>
    <message>
        <source>Not everything could be saved to %1.</source>
        <translation>Tout n&apos;a pas pu être enregistré dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>Gagné en %n seconde</numerusform>
            <numerusform>Gagné en %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>The statistics of %1 were not reset: %2 (%3).</source>
        <translation>Les statistiques de %1 n&apos;ont pas été réinitialisées&#xa0;: %2 (%3).</translation>
    </message>
    <message>
        <source>fusefield: the game record was not written to %1: %2</source>
        <translation>fusefield&#xa0;: la partie n&apos;a pas été enregistrée dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>frmLastGame</name>
    <message>
        <source>Last Game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Champ&#xa0;:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>3BV:</source>
        <translation>3BV&#xa0;:</translation>
    </message>
    <message>
        <source>3BV/s:</source>
        <translation>3BV/s&#xa0;:</translation>
    </message>
    <message>
        <source>Presses:</source>
        <translation>Clics&#xa0;:</translation>
    </message>
    <message>
        <source>Efficiency:</source>
        <translation>Efficacité&#xa0;:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>3BV</source>
        <translation>3BV</translation>
    </message>
    <message>
        <source>3BV per second</source>
        <translation>3BV par seconde</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Efficacité</translation>
    </message>
    <message>
        <source>1× (real speed)</source>
        <translation>1× (vitesse réelle)</translation>
    </message>
    <message>
        <source>2×</source>
        <translation>2×</translation>
    </message>
    <message>
        <source>4×</source>
        <translation>4×</translation>
    </message>
    <message>
        <source>Replay speed</source>
        <translation>Vitesse de la rediffusion</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open record</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Aucune partie n&apos;a encore été enregistrée.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic field</source>
        <translation>
            <numerusform>%1 × %2, %n bombe, champ logique</numerusform>
            <numerusform>%1 × %2, %n bombes, champ logique</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <translation>
            <numerusform>%1 × %2, %n bombe</numerusform>
            <numerusform>%1 × %2, %n bombes</numerusform>
        </translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnée</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdue</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonnée</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) on the timer, %1 s of play</source>
        <translation>
            <numerusform>%n seconde au chronomètre, %1 s de jeu</numerusform>
            <numerusform>%n secondes au chronomètre, %1 s de jeu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left, %2 right, %3 chord</source>
        <translation>%1 à gauche, %2 à droite, %3 avec les deux boutons</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The record %1 cannot be replayed: %2</source>
        <translation>La partie enregistrée %1 ne peut pas être rejouée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The record could not be saved as %1: %2</source>
        <translation>Impossible d&apos;enregistrer la partie sous %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Open a game record</source>
        <translation>Ouvrir une partie enregistrée</translation>
    </message>
    <message>
        <source>Game records (*.txt);;All files (*)</source>
        <translation>Parties enregistrées (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save the game record</source>
        <translation>Enregistrer la partie</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Games played:</source>
        <translation>Parties jouées&#xa0;:</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Parties gagnées&#xa0;:</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Taux de victoire&#xa0;:</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Série en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Série en cours</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Plus longue série de victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Plus longue série de victoires</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Plus longue série de défaites&#xa0;:</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Plus longue série de défaites</translation>
    </message>
    <message>
        <source>Average winning time:</source>
        <translation>Temps moyen des victoires&#xa0;:</translation>
    </message>
    <message>
        <source>Average winning time</source>
        <translation>Temps moyen des victoires</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Meilleur temps&#xa0;:</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Field &amp;sizes:</source>
        <translation>&amp;Tailles du champ&#xa0;:</translation>
    </message>
    <message>
        <source>Field sizes</source>
        <translation>Tailles du champ</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>best time, player&apos;s name</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>win rate in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a figure&apos;s name and its value</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Reset the statistics of %1? Its best times stay.</source>
        <translation>Réinitialiser les statistiques de %1&#xa0;? Ses meilleurs temps sont conservés.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no streak</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no time</comment>
        <translation>aucun</translation>
    </message>
    <message numerus="yes">
        <source>%Ln win(s)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln victoire</numerusform>
            <numerusform>%Ln victoires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln loss(es)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln défaite</numerusform>
            <numerusform>%Ln défaites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln seconde</numerusform>
            <numerusform>%Ln secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <comment>no win rate</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Best 3BV per second:</source>
        <translation>Meilleur 3BV par seconde&#xa0;:</translation>
    </message>
    <message>
        <source>Best 3BV per second</source>
        <translation>Meilleur 3BV par seconde</translation>
    </message>
    <message>
        <source>Average efficiency:</source>
        <translation>Efficacité moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Average efficiency</source>
        <translation>Efficacité moyenne</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no 3BV per second</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>efficiency in percent</comment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no efficiency</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Figures of %1</source>
        <translation>Chiffres de %1</translation>
    </message>
</context>
</TS>
