<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GameRecord</name>
    <message numerus="yes">
        <source>the field has fewer than %n rows or columns</source>
        <translation>
            <numerusform>the field has fewer than %n row or column</numerusform>
            <numerusform>the field has fewer than %n rows or columns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the field has more than %n tiles</source>
        <translation>
            <numerusform>the field has more than %n tile</numerusform>
            <numerusform>the field has more than %n tiles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s)</source>
        <translation>
            <numerusform>%1 by %2 tiles, %n bomb</numerusform>
            <numerusform>%1 by %2 tiles, %n bombs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2 tiles, %n bomb(s), game over</source>
        <translation>
            <numerusform>%1 by %2 tiles, %n bomb, game over</numerusform>
            <numerusform>%1 by %2 tiles, %n bombs, game over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bomb(s) around</source>
        <comment>a tile</comment>
        <translation>
            <numerusform>%n bomb around</numerusform>
            <numerusform>%n bombs around</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>chord: %n tile(s) opened</source>
        <translation>
            <numerusform>chord: %n tile opened</numerusform>
            <numerusform>chord: %n tiles opened</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>empty, %n tile(s) opened</source>
        <translation>
            <numerusform>empty, %n tile opened</numerusform>
            <numerusform>empty, %n tiles opened</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainPart</name>
    <message numerus="yes">
        <source>Bomb! You lost after %n second(s)</source>
        <translation>
            <numerusform>Bomb! You lost after %n second</numerusform>
            <numerusform>Bomb! You lost after %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bombs left: %1, time: %n second(s)</source>
        <translation>
            <numerusform>Bombs left: %1, time: %n second</numerusform>
            <numerusform>Bombs left: %1, time: %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopPart</name>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>You won in %n second</numerusform>
            <numerusform>You won in %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time: %n second(s)</source>
        <translation>
            <numerusform>Time: %n second</numerusform>
            <numerusform>Time: %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmBestTimes</name>
    <message numerus="yes">
        <source>%1 %n second(s)</source>
        <comment>rank, time</comment>
        <translation>
            <numerusform>%1 %n second</numerusform>
            <numerusform>%1 %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, %n second(s)</source>
        <comment>rank, name, time</comment>
        <translation>
            <numerusform>%1 %2, %n second</numerusform>
            <numerusform>%1 %2, %n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Best times for %1 by %2 tiles, %n bomb</numerusform>
            <numerusform>Best times for %1 by %2 tiles, %n bombs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best times for %1 by %2 tiles, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>Best times for %1 by %2 tiles, %n bomb, logic fields</numerusform>
            <numerusform>Best times for %1 by %2 tiles, %n bombs, logic fields</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmFuseField</name>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s)</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n bomb</numerusform>
            <numerusform>%1, %2 × %3, %n bombs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n bomb</numerusform>
            <numerusform>%1 × %2, %n bombs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the statistics of %n game(s)</source>
        <translation>
            <numerusform>the statistics of %n game</numerusform>
            <numerusform>the statistics of %n games</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n best time(s)</source>
        <translation>
            <numerusform>%n best time</numerusform>
            <numerusform>%n best times</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2 × %3, %n bomb(s), logic fields</source>
        <comment>level, rows, columns</comment>
        <translation>
            <numerusform>%1, %2 × %3, %n bomb, logic fields</numerusform>
            <numerusform>%1, %2 × %3, %n bombs, logic fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic fields</source>
        <comment>rows, columns</comment>
        <translation>
            <numerusform>%1 × %2, %n bomb, logic fields</numerusform>
            <numerusform>%1 × %2, %n bombs, logic fields</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won in %n second(s)</source>
        <translation>
            <numerusform>You won in %n second</numerusform>
            <numerusform>You won in %n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmLastGame</name>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s), logic field</source>
        <translation>
            <numerusform>%1 × %2, %n bomb, logic field</numerusform>
            <numerusform>%1 × %2, %n bombs, logic field</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 × %2, %n bomb(s)</source>
        <translation>
            <numerusform>%1 × %2, %n bomb</numerusform>
            <numerusform>%1 × %2, %n bombs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) on the timer, %1 s of play</source>
        <translation>
            <numerusform>%n second on the timer, %1 s of play</numerusform>
            <numerusform>%n seconds on the timer, %1 s of play</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmStatistics</name>
    <message numerus="yes">
        <source>%Ln win(s)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln win</numerusform>
            <numerusform>%Ln wins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln loss(es)</source>
        <comment>current streak</comment>
        <translation>
            <numerusform>%Ln loss</numerusform>
            <numerusform>%Ln losses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <translation>
            <numerusform>%Ln second</numerusform>
            <numerusform>%Ln seconds</numerusform>
        </translation>
    </message>
</context>
</TS>
