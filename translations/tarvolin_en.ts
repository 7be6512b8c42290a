<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Tarvolin</name>
    <message numerus="yes">
        <source>Words guessed: %n of %1.</source>
        <extracomment>spoken after a word ends; %n the words guessed, %1 the words played in this series</extracomment>
        <translation>
            <numerusform>Words guessed: %n of %1.</numerusform>
            <numerusform>Words guessed: %n of %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses</source>
        <extracomment>name of the gallows picture; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n of %1 misses</numerusform>
            <numerusform>%n of %1 misses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New word of %n letter(s).</source>
        <extracomment>spoken after Go!; %n the number of letters of the word (1 to 18)</extracomment>
        <translation>
            <numerusform>New word of %n letter.</numerusform>
            <numerusform>New word of %n letters.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses.</source>
        <extracomment>spoken sentence after a guess; %n the misses so far (0 to 10), %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n of %1 misses.</numerusform>
            <numerusform>%n of %1 misses.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of %1 misses: the word is lost.</source>
        <extracomment>spoken at the tenth miss; %n the misses, %1 the most a word allows (10)</extracomment>
        <translation>
            <numerusform>%n of %1 misses: the word is lost.</numerusform>
            <numerusform>%n of %1 misses: the word is lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n/%1 guessed</source>
        <extracomment>statistics box, 150 px: %n words guessed, %1 words played (&quot;0/0 guessed&quot; at start)</extracomment>
        <translation>
            <numerusform>%n/%1 guessed</numerusform>
            <numerusform>%n/%1 guessed</numerusform>
        </translation>
    </message>
</context>
</TS>
