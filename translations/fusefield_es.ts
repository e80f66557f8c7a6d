<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BestTimes</name>
    <message>
        <source>Enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Top 10 Score</source>
        <translation>Nuevo mejor tiempo</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anónimo</translation>
    </message>
</context>
<context>
    <name>GameRecord</name>
    <message numerus="yes">
        <source>the field has fewer than %n rows or columns</source>
        <translation>
            <numerusform>el campo tiene menos de %n fila o columna</numerusform>
            <numerusform>el campo tiene menos de %n filas o columnas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the field has more than %n tiles</source>
        <translation>
            <numerusform>el campo tiene más de %n casilla</numerusform>
            <numerusform>el campo tiene más de %n casillas</numerusform>
        </translation>
    </message>
    <message>
        <source>bomb %1 lies outside the field</source>
        <translation>la bomba %1 está fuera del campo</translation>
    </message>
    <message>
        <source>bomb %1 is listed twice</source>
        <translation>la bomba %1 aparece dos veces en la lista</translation>
    </message>
    <message>
        <source>the field has no tile without a bomb</source>
        <translation>el campo no tiene ninguna casilla sin bomba</translation>
    </message>
    <message>
        <source>the file is larger than a record can be</source>
        <translation>el archivo es más grande de lo que puede ser una partida guardada</translation>
    </message>
    <message>
        <source>a record has only one field line</source>
        <translation>una partida guardada solo tiene una línea «field»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no move of a recorded game</source>
        <translation>«%1» no es una jugada de una partida guardada</translation>
    </message>
    <message>
        <source>a move comes before the field line</source>
        <translation>hay una jugada antes de la línea «field»</translation>
    </message>
    <message>
        <source>tile %1 lies outside the field</source>
        <translation>la casilla %1 está fuera del campo</translation>
    </message>
    <message>
        <source>the record has no field line</source>
        <translation>la partida guardada no tiene línea «field»</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Playing field</source>
        <translation>Campo de juego</translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s)</source>
        <translation>
            <numerusform>%1 por %2 casillas, %n bomba</numerusform>
            <numerusform>%1 por %2 casillas, %n bombas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s), game over</source>
        <translation>
            <numerusform>%1 por %2 casillas, %n bomba, partida terminada</numerusform>
            <numerusform>%1 por %2 casillas, %n bombas, partida terminada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s) around</source>
        <comment>a tile</comment>
        <translation>
            <numerusform>%n bomba alrededor</numerusform>
            <numerusform>%n bombas alrededor</numerusform>
        </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a tile</comment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>flagged</source>
        <comment>a tile</comment>
        <translation>con bandera</translation>
    </message>
    <message>
        <source>question mark</source>
        <comment>a tile</comment>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>bomb</source>
        <comment>a tile</comment>
        <translation>bomba</translation>
    </message>
    <message>
        <source>exploded bomb</source>
        <comment>a tile</comment>
        <translation>bomba explotada</translation>
    </message>
    <message>
        <source>wrong flag</source>
        <comment>a tile</comment>
        <translation>bandera equivocada</translation>
    </message>
    <message>
        <source>covered</source>
        <comment>a tile</comment>
        <translation>cubierta</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a tile&apos;s name, then the news said on it</comment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>hint: row %1, column %2</source>
        <translation>pista: fila %1, columna %2</translation>
    </message>
    <message numerus="yes">
        <source>chord: %n tile(s) opened</source>
        <translation>
            <numerusform>ambos botones: %n casilla descubierta</numerusform>
            <numerusform>ambos botones: %n casillas descubiertas</numerusform>
        </translation>
    </message>
    <message>
        <source>chord: nothing to open</source>
        <translation>ambos botones: nada que descubrir</translation>
    </message>
    <message>
        <source>%L1</source>
        <comment>the number a tile shows as it is uncovered</comment>
        <translation>%L1</translation>
    </message>
    <message numerus="yes">
        <source>empty, %n tile(s) opened</source>
        <translation>
            <numerusform>vacía, %n casilla descubierta</numerusform>
            <numerusform>vacía, %n casillas descubiertas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPart</name>
    <message numerus="yes">
        <source>Bombs left: %1, time: %n second(s)</source>
        <translation>
            <numerusform>Bombas restantes: %1, tiempo: %n segundo</numerusform>
            <numerusform>Bombas restantes: %1, tiempo: %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bomb! You lost after %n second(s)</source>
        <translation>
            <numerusform>¡Bomba! Has perdido tras %n segundo</numerusform>
            <numerusform>¡Bomba! Has perdido tras %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordFolder</name>
    <message>
        <source>cannot create the folder</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>no key named &apos;%1&apos;</source>
        <translation>ninguna tecla se llama «%1»</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>fusefield: %1 is no game record: %2</source>
        <translation>fusefield: %1 no es una partida guardada: %2</translation>
    </message>
    <message>
        <source>fusefield: --replay needs the name of a record file</source>
        <translation>fusefield: --replay necesita el nombre de un archivo de partida guardada</translation>
    </message>
    <message>
        <source>fusefield: cannot read %1</source>
        <translation>fusefield: no se puede leer %1</translation>
    </message>
</context>
<context>
    <name>RetryBox</name>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>ScenarioLine</name>
    <message>
        <source>%1 takes at least %2 or %3 arguments, not %4</source>
        <translation>número de argumentos de %1: %4 en lugar de al menos %2 o %3</translation>
    </message>
    <message>
        <source>%1 takes at least %2 arguments, not %3</source>
        <translation>número de argumentos de %1: %3 en lugar de al menos %2</translation>
    </message>
    <message>
        <source>%1 takes %2 or %3 arguments, not %4</source>
        <translation>número de argumentos de %1: %4 en lugar de %2 o %3</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments, not %3</source>
        <translation>número de argumentos de %1: %3 en lugar de %2</translation>
    </message>
    <message>
        <source>the last argument of %1 (&apos;%2&apos;) is not %3</source>
        <translation>el último argumento de %1 («%2») no es %3</translation>
    </message>
    <message>
        <source>the last argument of %1 (&apos;%2&apos;) is not %3 or %4</source>
        <translation>el último argumento de %1 («%2») no es ni %3 ni %4</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source>argument %1 of %2 (&apos;%3&apos;) is not a whole number from %4 to %5</source>
        <translation>el argumento %1 de %2 («%3») no es un número entero de %4 a %5</translation>
    </message>
</context>
<context>
    <name>TopPart</name>
    <message>
        <source>Playing</source>
        <comment>the face</comment>
        <translation>Jugando</translation>
    </message>
    <message>
        <source>Pressed</source>
        <comment>the face</comment>
        <translation>Pulsado</translation>
    </message>
    <message>
        <source>Uncovering</source>
        <comment>the face</comment>
        <translation>Descubriendo</translation>
    </message>
    <message>
        <source>Won</source>
        <comment>the face</comment>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>Lost</source>
        <comment>the face</comment>
        <translation>Perdida</translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>Has ganado en %n segundo</numerusform>
            <numerusform>Has ganado en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Bombs left: %1</source>
        <translation>Bombas restantes: %1</translation>
    </message>
    <message>
        <source>Bombs left</source>
        <translation>Bombas restantes</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message numerus="yes">
        <source>Time: %n second(s)</source>
        <translation>
            <numerusform>Tiempo: %n segundo</numerusform>
            <numerusform>Tiempo: %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About Fusefield</source>
        <translation>Acerca de Fusefield</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>frmBestTimes</name>
    <message>
        <source>Best Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Mejores tiempos para %1 por %2 casillas, %n bomba, campos lógicos</numerusform>
            <numerusform>Mejores tiempos para %1 por %2 casillas, %n bombas, campos lógicos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Mejores tiempos para %1 por %2 casillas, %n bomba</numerusform>
            <numerusform>Mejores tiempos para %1 por %2 casillas, %n bombas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %n second(s)</source>
        <comment>rank, time</comment>
        <translation>
            <numerusform>%1 %n segundo</numerusform>
            <numerusform>%1 %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n second(s)</source>
        <comment>rank, name, time</comment>
        <translation>
            <numerusform>%1 %2, %n segundo</numerusform>
            <numerusform>%1 %2, %n segundos</numerusform>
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
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Mines:</source>
        <translation>Bombas:</translation>
    </message>
    <message>
        <source>Logic fields: at most %1 bombs in every 100 tiles. A denser field is played as an ordinary one.</source>
        <translation>Campos lógicos: como máximo %1 bombas por cada 100 casillas. Un campo más denso se juega como uno normal.</translation>
    </message>
    <message>
        <source>Rows set to %1</source>
        <comment>the corrected number</comment>
        <translation>Filas fijadas en %1</translation>
    </message>
    <message>
        <source>Columns set to %1</source>
        <comment>the corrected number</comment>
        <translation>Columnas fijadas en %1</translation>
    </message>
    <message>
        <source>Mines set to %1</source>
        <comment>the corrected number</comment>
        <translation>Bombas fijadas en %1</translation>
    </message>
</context>
<context>
    <name>frmFuseField</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Principiante</translation>
    </message>
    <message>
        <source>&amp;Intermediate</source>
        <translation>&amp;Intermedio</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Pe&amp;rsonalizado...</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Pist&amp;a</translation>
    </message>
    <message>
        <source>&amp;Marks (?)</source>
        <translation>&amp;Marcas (?)</translation>
    </message>
    <message>
        <source>Best &amp;Times</source>
        <translation>Mejores &amp;tiempos</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>Esta&amp;dísticas...</translation>
    </message>
    <message>
        <source>L&amp;ast Game...</source>
        <translation>&amp;Ver última partida...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Fusefield...</source>
        <translation>&amp;Acerca de Fusefield...</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Principiante</translation>
    </message>
    <message>
        <source>Intermediate</source>
        <translation>Intermedio</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experto</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s)</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n bomba</numerusform>
            <numerusform>%1, %2 × %3, %n bombas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n bomba</numerusform>
            <numerusform>%1 × %2, %n bombas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Logic Fields</source>
        <translation>Campos &amp;lógicos</translation>
    </message>
    <message>
        <source>No logic field of this size came in time: this is an ordinary field, and it may need a guess.</source>
        <translation>No se ha obtenido a tiempo ningún campo lógico de este tamaño: este es un campo normal y puede que haya que adivinar.</translation>
    </message>
    <message>
        <source>Best Times: Logic Fields</source>
        <translation>Mejores tiempos: campos lógicos</translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s), logic fields</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n bomba, campos lógicos</numerusform>
            <numerusform>%1, %2 × %3, %n bombas, campos lógicos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n bomba, campos lógicos</numerusform>
            <numerusform>%1 × %2, %n bombas, campos lógicos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the statistics of %n game(s)</source>
        <translation>
            <numerusform>las estadísticas de %n partida</numerusform>
            <numerusform>las estadísticas de %n partidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best time(s)</source>
        <translation>
            <numerusform>%n mejor tiempo</numerusform>
            <numerusform>%n mejores tiempos</numerusform>
        </translation>
    </message>
    <message>
        <source>another FuseField window holds the settings file&apos;s lock</source>
        <translation>otra ventana de FuseField tiene bloqueado el archivo de configuración</translation>
    </message>
    <message>
        <source>the settings file or its folder cannot be written (read-only, or the disk is full)</source>
        <translation>no se puede escribir en el archivo de configuración ni en su carpeta (solo lectura o disco lleno)</translation>
    </message>
    <message>
        <source>fusefield: not saved to %1: %2; %3</source>
        <translation>fusefield: no se guardó en %1: %2; %3</translation>
    </message>
    <message>
        <source>Why: %1.</source>
        <translation>Motivo: %1.</translation>
    </message>
    <message>
        <source>Retry once that is mended, or Quit without them.</source>
        <translation>Reintenta cuando esté resuelto, o sal sin guardarlos.</translation>
    </message>
    <message>
        <source>Fusefield</source>
        <translation>Fusefield</translation>
    </message>
    <message>
        <source>Not everything could be saved to %1.</source>
        <translation>No se ha podido guardar todo en %1.</translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>Has ganado en %n segundo</numerusform>
            <numerusform>Has ganado en %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>The statistics of %1 were not reset: %2 (%3).</source>
        <translation>Las estadísticas de %1 no se han restablecido: %2 (%3).</translation>
    </message>
    <message>
        <source>fusefield: the game record was not written to %1: %2</source>
        <translation>fusefield: la partida no se guardó en %1: %2</translation>
    </message>
</context>
<context>
    <name>frmLastGame</name>
    <message>
        <source>Last Game</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Field:</source>
        <translation>Campo:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tiempo:</translation>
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
        <translation>Clics:</translation>
    </message>
    <message>
        <source>Efficiency:</source>
        <translation>Eficiencia:</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>3BV</source>
        <translation>3BV</translation>
    </message>
    <message>
        <source>3BV per second</source>
        <translation>3BV por segundo</translation>
    </message>
    <message>
        <source>Presses</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Eficiencia</translation>
    </message>
    <message>
        <source>1× (real speed)</source>
        <translation>1× (velocidad real)</translation>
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
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>S&amp;peed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>&amp;Replay</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>Save record</source>
        <translation>Guardar la partida</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open record</source>
        <translation>Abrir una partida guardada</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No game has been recorded yet.</source>
        <translation>Todavía no se ha grabado ninguna partida.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic field</source>
        <translation>
            <numerusform>%1 × %2, %n bomba, campo lógico</numerusform>
            <numerusform>%1 × %2, %n bombas, campo lógico</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <translation>
            <numerusform>%1 × %2, %n bomba</numerusform>
            <numerusform>%1 × %2, %n bombas</numerusform>
        </translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganada</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>Abandoned</source>
        <translation>Abandonada</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) on the timer, %1 s of play</source>
        <translation>
            <numerusform>%n segundo en el reloj, %1 s de juego</numerusform>
            <numerusform>%n segundos en el reloj, %1 s de juego</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left, %2 right, %3 chord</source>
        <translation>%1 con el izquierdo, %2 con el derecho, %3 con ambos</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The record %1 cannot be replayed: %2</source>
        <translation>La partida guardada %1 no se puede reproducir: %2</translation>
    </message>
    <message>
        <source>The record could not be saved as %1: %2</source>
        <translation>No se pudo guardar la partida como %1: %2</translation>
    </message>
    <message>
        <source>Open a game record</source>
        <translation>Abrir una partida guardada</translation>
    </message>
    <message>
        <source>Game records (*.txt);;All files (*)</source>
        <translation>Partidas guardadas (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save the game record</source>
        <translation>Guardar la partida</translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message>
        <source>Games played:</source>
        <translation>Partidas jugadas:</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Games won:</source>
        <translation>Partidas ganadas:</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Win rate:</source>
        <translation>Porcentaje de victorias:</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Current streak:</source>
        <translation>Racha actual:</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Longest winning streak:</source>
        <translation>Mejor racha de victorias:</translation>
    </message>
    <message>
        <source>Longest winning streak</source>
        <translation>Mejor racha de victorias</translation>
    </message>
    <message>
        <source>Longest losing streak:</source>
        <translation>Peor racha de derrotas:</translation>
    </message>
    <message>
        <source>Longest losing streak</source>
        <translation>Peor racha de derrotas</translation>
    </message>
    <message>
        <source>Average winning time:</source>
        <translation>Tiempo medio de victoria:</translation>
    </message>
    <message>
        <source>Average winning time</source>
        <translation>Tiempo medio de victoria</translation>
    </message>
    <message>
        <source>Best time:</source>
        <translation>Mejor tiempo:</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Field &amp;sizes:</source>
        <translation>&amp;Tamaños de campo:</translation>
    </message>
    <message>
        <source>Field sizes</source>
        <translation>Tamaños de campo</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>¿Restablecer las estadísticas de %1? Sus mejores tiempos se conservan.</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no streak</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no time</comment>
        <translation>ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%Ln win(s)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln victoria</numerusform>
            <numerusform>%Ln victorias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln loss(es)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln derrota</numerusform>
            <numerusform>%Ln derrotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln segundo</numerusform>
            <numerusform>%Ln segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <comment>no win rate</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Best 3BV per second:</source>
        <translation>Mejor 3BV por segundo:</translation>
    </message>
    <message>
        <source>Best 3BV per second</source>
        <translation>Mejor 3BV por segundo</translation>
    </message>
    <message>
        <source>Average efficiency:</source>
        <translation>Eficiencia media:</translation>
    </message>
    <message>
        <source>Average efficiency</source>
        <translation>Eficiencia media</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no 3BV per second</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>efficiency in percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no efficiency</comment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Figures of %1</source>
        <translation>Cifras de %1</translation>
    </message>
</context>
</TS>
