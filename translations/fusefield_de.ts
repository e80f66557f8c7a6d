<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BestTimes</name>
    <message>
        <source>Enter your name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>Top 10 Score</source>
        <translation>Neue Bestzeit</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message numerus="yes">
        <source>the field has fewer than %n rows or columns</source>
        <translation>
            <numerusform>das Spielfeld hat weniger als %n Zeile oder Spalte</numerusform>
            <numerusform>das Spielfeld hat weniger als %n Zeilen oder Spalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the field has more than %n tiles</source>
        <translation>
            <numerusform>das Spielfeld hat mehr als %n Kachel</numerusform>
            <numerusform>das Spielfeld hat mehr als %n Kacheln</numerusform>
        </translation>
    </message>
    <message>
        <source>bomb %1 lies outside the field</source>
        <translation>Bombe %1 liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>bomb %1 is listed twice</source>
        <translation>Bombe %1 steht doppelt in der Liste</translation>
    </message>
    <message>
        <source>the field has no tile without a bomb</source>
        <translation>das Spielfeld hat keine Kachel ohne Bombe</translation>
    </message>
    <message>
        <source>the file is larger than a record can be</source>
        <translation>die Datei ist größer, als eine Aufzeichnung sein kann</translation>
    </message>
    <message>
        <source>a record has only one field line</source>
        <translation>eine Aufzeichnung hat nur eine Zeile „field“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no move of a recorded game</source>
        <translation>„%1“ ist kein Zug eines aufgezeichneten Spiels</translation>
    </message>
    <message>
        <source>a move comes before the field line</source>
        <translation>ein Zug steht vor der Zeile „field“</translation>
    </message>
    <message>
        <source>tile %1 lies outside the field</source>
        <translation>Kachel %1 liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>the record has no field line</source>
        <translation>die Aufzeichnung hat keine Zeile „field“</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Playing field</source>
        <translation>Spielfeld</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s)</source>
        <translation>
            <numerusform>%1 mal %2 Kacheln, %n Bombe</numerusform>
            <numerusform>%1 mal %2 Kacheln, %n Bomben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s), game over</source>
        <translation>
            <numerusform>%1 mal %2 Kacheln, %n Bombe, Spiel vorbei</numerusform>
            <numerusform>%1 mal %2 Kacheln, %n Bomben, Spiel vorbei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s) around</source>
        <comment>a tile</comment>
        <translation>
            <numerusform>%n benachbarte Bombe</numerusform>
            <numerusform>%n benachbarte Bomben</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a tile</comment>
        <translation>leer</translation>
    </message>
    <message>
        <source>flagged</source>
        <comment>a tile</comment>
        <translation>Flagge</translation>
    </message>
    <message>
        <source>question mark</source>
        <comment>a tile</comment>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>bomb</source>
        <comment>a tile</comment>
        <translation>Bombe</translation>
    </message>
    <message>
        <source>exploded bomb</source>
        <comment>a tile</comment>
        <translation>explodierte Bombe</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <comment>a tile</comment>
        <translation>falsche Flagge</translation>
    </message>
    <message>
        <source>covered</source>
        <comment>a tile</comment>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a tile&apos;s name, then the news said on it</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>hint: row %1, column %2</source>
        <translation>Tipp: Zeile %1, Spalte %2</translation>
    </message>
    <message numerus="yes">
        <source>chord: %n tile(s) opened</source>
        <translation>
            <numerusform>beide Tasten: %n Kachel aufgedeckt</numerusform>
            <numerusform>beide Tasten: %n Kacheln aufgedeckt</numerusform>
        </translation>
    </message>
    <message>
        <source>chord: nothing to open</source>
        <translation>beide Tasten: nichts aufzudecken</translation>
    </message>
    <message>
        <source>%L1</source>
        <comment>the number a tile shows as it is uncovered</comment>
        <translation>%L1</translation>
    </message>
    <message numerus="yes">
        <source>empty, %n tile(s) opened</source>
        <translation>
            <numerusform>leer, %n Kachel aufgedeckt</numerusform>
            <numerusform>leer, %n Kacheln aufgedeckt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPart</name>
    <message numerus="yes">
        <source>Bombs left: %1, time: %n second(s)</source>
        <translation>
            <numerusform>Verbleibende Bomben: %1, Zeit: %n Sekunde</numerusform>
            <numerusform>Verbleibende Bomben: %1, Zeit: %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bomb! You lost after %n second(s)</source>
        <translation>
            <numerusform>Bombe! Verloren nach %n Sekunde</numerusform>
            <numerusform>Bombe! Verloren nach %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordFolder</name>
    <message>
        <source>cannot create the folder</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>no key named &apos;%1&apos;</source>
        <translation>keine Taste namens „%1“</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>fusefield: %1 is no game record: %2</source>
        <translation>fusefield: %1 ist keine Spielaufzeichnung: %2</translation>
    </message>
    <message>
        <source>fusefield: --replay needs the name of a record file</source>
        <translation>fusefield: --replay braucht den Namen einer Aufzeichnungsdatei</translation>
    </message>
    <message>
        <source>fusefield: cannot read %1</source>
        <translation>fusefield: %1 lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>RetryBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>ScenarioLine</name>
    <message>
        <source>%1 takes at least %2 or %3 arguments, not %4</source>
        <translation>Anzahl der Argumente von %1: %4 statt mindestens %2 oder %3</translation>
    </message>
    <message>
        <source>%1 takes at least %2 arguments, not %3</source>
        <translation>Anzahl der Argumente von %1: %3 statt mindestens %2</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3 arguments, not %4</source>
        <translation>Anzahl der Argumente von %1: %4 statt %2 oder %3</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments, not %3</source>
        <translation>Anzahl der Argumente von %1: %3 statt %2</translation>
    </message>
    <message>
        <source>the last argument of %1 (&apos;%2&apos;) is not %3</source>
        <translation>das letzte Argument von %1 („%2“) ist nicht %3</translation>
    </message>
    <message>
        <source>the last argument of %1 (&apos;%2&apos;) is not %3 or %4</source>
        <translation>das letzte Argument von %1 („%2“) ist weder %3 noch %4</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>argument %1 of %2 (&apos;%3&apos;) is not a whole number from %4 to %5</source>
        <translation>Argument %1 von %2 („%3“) ist keine ganze Zahl von %4 bis %5</translation>
    </message>
</context>
<context>
    <name>TopPart</name>
    <message>
        <source>Playing</source>
        <comment>the face</comment>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>Pressed</source>
        <comment>the face</comment>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Uncovering</source>
        <comment>the face</comment>
        <translation>Aufdecken</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>the face</comment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>the face</comment>
        <translation>Verloren</translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>Gewonnen in %n Sekunde</numerusform>
            <numerusform>Gewonnen in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Bombs left: %1</source>
        <translation>Verbleibende Bomben: %1</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Verbleibende Bomben</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n second(s)</source>
        <translation>
            <numerusform>Zeit: %n Sekunde</numerusform>
            <numerusform>Zeit: %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Fusefield</source>
        <translation>Über Fusefield</translation>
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
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Bestzeiten für %1 mal %2 Kacheln, %n Bombe, Logikfelder</numerusform>
            <numerusform>Bestzeiten für %1 mal %2 Kacheln, %n Bomben, Logikfelder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Bestzeiten für %1 mal %2 Kacheln, %n Bombe</numerusform>
            <numerusform>Bestzeiten für %1 mal %2 Kacheln, %n Bomben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n second(s)</source>
        <comment>rank, time</comment>
        <translation>
            <numerusform>%1 %n Sekunde</numerusform>
            <numerusform>%1 %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n second(s)</source>
        <comment>rank, name, time</comment>
        <translation>
            <numerusform>%1 %2, %n Sekunde</numerusform>
            <numerusform>%1 %2, %n Sekunden</numerusform>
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
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Bomben:</translation>
    </message>
    <message>
        <source>Logic fields: at most %1 bombs in every 100 tiles. A denser field is played as an ordinary one.</source>
        <translation>Logikfelder: höchstens %1 Bomben auf je 100 Kacheln. Ein dichteres Spielfeld wird als gewöhnliches gespielt.</translation>
    </message>
    <message>
        <source>Rows set to %1</source>
        <comment>the corrected number</comment>
        <translation>Zeilen auf %1 gesetzt</translation>
    </message>
    <message>
        <source>Columns set to %1</source>
        <comment>the corrected number</comment>
        <translation>Spalten auf %1 gesetzt</translation>
    </message>
    <message>
        <source>Mines set to %1</source>
        <comment>the corrected number</comment>
        <translation>Bomben auf %1 gesetzt</translation>
    </message>
</context>
<context>
    <name>frmFuseField</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Anfänger</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Fortgeschrittene</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experten</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Ben&amp;utzerdefiniert...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Markierungen (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times</source>
        <translation>Best&amp;zeiten</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik...</translation>
    </message>
    <message>
        <source>L&amp;ast Game...</source>
        <translation>Letztes S&amp;piel...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Fusefield...</source>
        <translation>&amp;Über Fusefield...</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Fortgeschrittene</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experten</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s)</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n Bombe</numerusform>
            <numerusform>%1, %2 × %3, %n Bomben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n Bombe</numerusform>
            <numerusform>%1 × %2, %n Bomben</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Logic Fields</source>
        <translation>&amp;Logikfelder</translation>
    </message>
    <message>
        <source>No logic field of this size came in time: this is an ordinary field, and it may need a guess.</source>
        <translation>Kein Logikfeld dieser Größe wurde rechtzeitig fertig: Dies ist ein gewöhnliches Spielfeld, das vielleicht Raten verlangt.</translation>
    </message>
    <message>
        <source>Best Times: Logic Fields</source>
        <translation>Bestzeiten: Logikfelder</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s), logic fields</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n Bombe, Logikfelder</numerusform>
            <numerusform>%1, %2 × %3, %n Bomben, Logikfelder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n Bombe, Logikfelder</numerusform>
            <numerusform>%1 × %2, %n Bomben, Logikfelder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the statistics of %n game(s)</source>
        <translation>
            <numerusform>die Statistik von %n Spiel</numerusform>
            <numerusform>die Statistik von %n Spielen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best time(s)</source>
        <translation>
            <numerusform>%n Bestzeit</numerusform>
            <numerusform>%n Bestzeiten</numerusform>
        </translation>
    </message>
    <message>
        <source>another FuseField window holds the settings file&apos;s lock</source>
        <translation>ein anderes FuseField-Fenster hält die Sperre der Einstellungsdatei</translation>
    </message>
    <message>
        <source>the settings file or its folder cannot be written (read-only, or the disk is full)</source>
        <translation>die Einstellungsdatei oder ihr Ordner ist nicht beschreibbar (schreibgeschützt oder Datenträger voll)</translation>
    </message>
    <message>
        <source>fusefield: not saved to %1: %2; %3</source>
        <translation>fusefield: nicht in %1 gespeichert: %2; %3</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Grund: %1.</translation>
    </message>
    <message>
        <source>Retry once that is mended, or Quit without them.</source>
        <translation>Nach der Behebung wiederholen oder beenden, ohne zu speichern.</translation>
    </message>
    <message>
        <source>Fusefield</source>
        <translation>Fusefield</translation>
    </message>
    <message>
        <source>Not everything could be saved to %1.</source>
        <translation>Nicht alles konnte in %1 gespeichert werden.</translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>Gewonnen in %n Sekunde</numerusform>
            <numerusform>Gewonnen in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>The statistics of %1 were not reset: %2 (%3).</source>
        <translation>Die Statistik von %1 wurde nicht zurückgesetzt: %2 (%3).</translation>
    </message>
    <message>
        <source>fusefield: the game record was not written to %1: %2</source>
        <translation>fusefield: die Spielaufzeichnung wurde nicht in %1 geschrieben: %2</translation>
    </message>
</context>
<context>
    <name>frmLastGame</name>
    <message>
        <source>Last Game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Spielfeld:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>3BV:</source>
        <translation>3BV:</translation>
    </message>
    <message>
        <source>3BV/s:</source>
        <translation>3BV/s:</translation>
    </message>
    <message>
        <source>Presses:</source>
        <translation>Klicks:</translation>
    </message>
    <message>
        <source>Efficiency:</source>
        <translation>Effizienz:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>3BV</source>
        <translation>3BV</translation>
    </message>
    <message>
        <source>3BV per second</source>
        <translation>3BV pro Sekunde</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Effizienz</translation>
    </message>
    <message>
        <source>1× (real speed)</source>
        <translation>1× (Echtzeit)</translation>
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
        <translation>Wiedergabetempo</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Aufzeichnung speichern</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open record</source>
        <translation>Aufzeichnung öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Noch kein Spiel aufgezeichnet.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic field</source>
        <translation>
            <numerusform>%1 × %2, %n Bombe, Logikfeld</numerusform>
            <numerusform>%1 × %2, %n Bomben, Logikfeld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <translation>
            <numerusform>%1 × %2, %n Bombe</numerusform>
            <numerusform>%1 × %2, %n Bomben</numerusform>
        </translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) on the timer, %1 s of play</source>
        <translation>
            <numerusform>%n Sekunde auf der Uhr, %1 s Spielzeit</numerusform>
            <numerusform>%n Sekunden auf der Uhr, %1 s Spielzeit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left, %2 right, %3 chord</source>
        <translation>%1 links, %2 rechts, %3 mit beiden Tasten</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The record %1 cannot be replayed: %2</source>
        <translation>Die Aufzeichnung %1 lässt sich nicht abspielen: %2</translation>
    </message>
    <message>
        <source>The record could not be saved as %1: %2</source>
        <translation>Die Aufzeichnung konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Open a game record</source>
        <translation>Spielaufzeichnung öffnen</translation>
    </message>
    <message>
        <source>Game records (*.txt);;All files (*)</source>
        <translation>Spielaufzeichnungen (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save the game record</source>
        <translation>Spielaufzeichnung speichern</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Games played:</source>
        <translation>Gespielte Spiele:</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Gewonnene Spiele:</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Gewinnquote:</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Aktuelle Serie:</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Längste Siegesserie:</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Längste Siegesserie</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Längste Niederlagenserie:</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Längste Niederlagenserie</translation>
    </message>
    <message>
        <source>Average winning time:</source>
        <translation>Mittlere Siegeszeit:</translation>
    </message>
    <message>
        <source>Average winning time</source>
        <translation>Mittlere Siegeszeit</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Bestzeit:</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Field &amp;sizes:</source>
        <translation>Feld&amp;größen:</translation>
    </message>
    <message>
        <source>Field sizes</source>
        <translation>Feldgrößen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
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
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a figure&apos;s name and its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Reset the statistics of %1? Its best times stay.</source>
        <translation>Die Statistik von %1 zurücksetzen? Die Bestzeiten bleiben erhalten.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no streak</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no time</comment>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <source>%Ln win(s)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln Sieg</numerusform>
            <numerusform>%Ln Siege</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln loss(es)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln Niederlage</numerusform>
            <numerusform>%Ln Niederlagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln Sekunde</numerusform>
            <numerusform>%Ln Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <comment>no win rate</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Best 3BV per second:</source>
        <translation>Beste 3BV pro Sekunde:</translation>
    </message>
    <message>
        <source>Best 3BV per second</source>
        <translation>Beste 3BV pro Sekunde</translation>
    </message>
    <message>
        <source>Average efficiency:</source>
        <translation>Mittlere Effizienz:</translation>
    </message>
    <message>
        <source>Average efficiency</source>
        <translation>Mittlere Effizienz</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no 3BV per second</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>efficiency in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no efficiency</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Figures of %1</source>
        <translation>Zahlen für %1</translation>
    </message>
</context>
</TS>
