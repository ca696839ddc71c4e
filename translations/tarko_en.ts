<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>NetworkDialog</name>
    <message numerus="yes">
        <source>%1, port %2: %n open seat(s)</source>
        <translation>
            <numerusform>%1, port %2: %n open seat</numerusform>
            <numerusform>%1, port %2: %n open seats</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message numerus="yes">
        <source>on the track, %n holes from home</source>
        <comment>screen reader: where a marble is</comment>
        <translation>
            <numerusform>on the track, %n hole from home</numerusform>
            <numerusform>on the track, %n holes from home</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes ahead of your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n hole ahead of your nearest marble</numerusform>
            <numerusform>%n holes ahead of your nearest marble</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n holes behind your nearest marble</source>
        <comment>screen reader: where an opponent&apos;s marble is</comment>
        <translation>
            <numerusform>%n hole behind your nearest marble</numerusform>
            <numerusform>%n holes behind your nearest marble</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>to the track, %n holes from home</source>
        <comment>screen reader: where a move ends</comment>
        <translation>
            <numerusform>to the track, %n hole from home</numerusform>
            <numerusform>to the track, %n holes from home</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 moves %2 marble %3 %n holes %4</source>
        <comment>screen reader, a computer&apos;s move: %1 name, %2 colour, %3 the marble 1 to 4, %n the die, %4 where it ends</comment>
        <translation>
            <numerusform>%1 moves %2 marble %3 %n hole %4</numerusform>
            <numerusform>%1 moves %2 marble %3 %n holes %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message numerus="yes">
        <source>%n games finished</source>
        <comment>statistics</comment>
        <translation>
            <numerusform>%n game finished</numerusform>
            <numerusform>%n games finished</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n abandoned</source>
        <comment>games</comment>
        <translation>
            <numerusform>%n abandoned</numerusform>
            <numerusform>%n abandoned</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 won %2 of the games of the first day and %3 of all games over %n days.</source>
        <comment>screen reader: the chart</comment>
        <translation>
            <numerusform>%1 won %2 of the games of the first day and %3 of all games over %n day.</numerusform>
            <numerusform>%1 won %2 of the games of the first day and %3 of all games over %n days.</numerusform>
        </translation>
    </message>
</context>
</TS>
