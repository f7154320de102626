<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="es">
<context>
    <name>tornavela::TextLists</name>
    <message>
        <source>%1, %2</source>
        <comment>all but the last two items of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 y %2</source>
        <comment>the last two items of a list</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»</source>
        <comment>a name or a file quoted in a sentence</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
