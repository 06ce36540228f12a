<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>Türkisch (Türkei)</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>Griechisch (Griechenland)</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>Deutsch (Deutschland)</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>Italienisch (Italien)</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>Tschechisch (Tschechische Republik)</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>Japanisch (Japan)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>Französisch (Frankreich)</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>Polnisch (Polen)</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>Vereinfachtes Chinesisch (Festlandchina)</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>Traditionelles Chinesisch (Taiwan)</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Englisch (Vereinigte Staaten)</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>Niederländisch (Niederlande)</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Portugiesisch (Brasilien)</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>Portugiesisch (Portugal)</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>Spanisch (Mexiko)</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>Vietnamesisch (Vietnam)</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>Arabisch (Jordanien)</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
</TS>
