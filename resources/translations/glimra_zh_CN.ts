<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Localization</name>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Turkish (Turkey)</source>
        <translation>土耳其语（土耳其）</translation>
    </message>
    <message>
        <source>Greek (Greece)</source>
        <translation>希腊语（希腊）</translation>
    </message>
    <message>
        <source>German (Germany)</source>
        <translation>德语（德国）</translation>
    </message>
    <message>
        <source>Italian (Italy)</source>
        <translation>意大利语（意大利）</translation>
    </message>
    <message>
        <source>Czech (Czech Republic)</source>
        <translation>捷克语（捷克共和国）</translation>
    </message>
    <message>
        <source>Japanese (Japan)</source>
        <translation>日语（日本）</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>French (France)</source>
        <translation>法语（法国）</translation>
    </message>
    <message>
        <source>Polish (Poland)</source>
        <translation>波兰语（波兰）</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>立陶宛语</translation>
    </message>
    <message>
        <source>Simplified Chinese (Mainland China)</source>
        <translation>简体中文（中国大陆）</translation>
    </message>
    <message>
        <source>Traditional Chinese (Taiwan)</source>
        <translation>繁体中文（台湾）</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>Dutch (Netherlands)</source>
        <translation>荷兰语（荷兰）</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>葡萄牙语（巴西）</translation>
    </message>
    <message>
        <source>Portuguese (Portugal)</source>
        <translation>葡萄牙语（葡萄牙）</translation>
    </message>
    <message>
        <source>Spanish (Mexico)</source>
        <translation>西班牙语（墨西哥）</translation>
    </message>
    <message>
        <source>Vietnamese (Vietnam)</source>
        <translation>越南语（越南）</translation>
    </message>
    <message>
        <source>Arabic (Jordan)</source>
        <translation>阿拉伯语（约旦）</translation>
    </message>
</context>
<context>
    <name>WindowControls</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
</context>
</TS>
