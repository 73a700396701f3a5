<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Command</name>
    <message numerus="yes">
        <source>more than %n locale(s)</source>
        <extracomment>%n: how many locales one report may be made under at most.</extracomment>
        <translation>
            <numerusform>more than %n locale</numerusform>
            <numerusform>more than %n locales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message numerus="yes">
        <source>%1, %n character(s) it could not hold</source>
        <extracomment>%1: the number of a code page (932); %n: the characters of the caption it could not hold.</extracomment>
        <translation>
            <numerusform>%1, %n character it could not hold</numerusform>
            <numerusform>%1, %n characters it could not hold</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message numerus="yes">
        <source>%1: %n glyph(s), all ASCII</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption, all of them of ASCII characters.</extracomment>
        <translation>
            <numerusform>%1: %n glyph, all ASCII</numerusform>
            <numerusform>%1: %n glyphs, all ASCII</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s): %2</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption; %2: the characters they draw, none of them ASCII, separated by spaces.</extracomment>
        <translation>
            <numerusform>%1: %n glyph: %2</numerusform>
            <numerusform>%1: %n glyphs: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s): %2 and %3 ASCII</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption; %2: the characters outside ASCII they draw, separated by spaces; %3: how many of the glyphs are of ASCII characters.</extracomment>
        <translation>
            <numerusform>%1: %n glyph: %2 and %3 ASCII</numerusform>
            <numerusform>%1: %n glyphs: %2 and %3 ASCII</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face under a %3 locale; their forms may not be the %3 ones</source>
        <extracomment>%1: ideographs (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: the locale&apos;s language. The same ideographs take other forms in Japanese, Korean and each kind of Chinese.</extracomment>
        <translation>
            <numerusform>%1 is drawn in a %2 face under a %3 locale; its form may not be the %3 one</numerusform>
            <numerusform>%1 are drawn in a %2 face under a %3 locale; their forms may not be the %3 ones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face, not a %3 one</source>
        <extracomment>%1: Hangul or kana (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: their own language, Korean or Japanese.</extracomment>
        <translation>
            <numerusform>%1 is drawn in a %2 face, not a %3 one</numerusform>
            <numerusform>%1 are drawn in a %2 face, not a %3 one</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no installed font has %n character(s): %1 (%2)</source>
        <extracomment>%n: how many characters of a caption no installed font has; %1: those characters, separated by spaces (shown as boxes); %2: their code points, &quot;U+6F22 U+5B57&quot;.</extracomment>
        <translation>
            <numerusform>no installed font has %n character: %1 (%2)</numerusform>
            <numerusform>no installed font has %n characters: %1 (%2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>code page %1, from %2; %n character(s) it could not hold</source>
        <extracomment>%1: the number of a code page (932); %2: where it came from, &quot;LANG=ja_JP.UTF-8&quot; or &quot;no locale set&quot;; %n: the characters of the caption it could not hold (each shown as &apos;?&apos;).</extracomment>
        <translation>
            <numerusform>code page %1, from %2; %n character it could not hold</numerusform>
            <numerusform>code page %1, from %2; %n characters it could not hold</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>no rules file found that puts %1 first: the search of the %n file(s) whose rules name it or a face made for the language stopped at its bound before it tried each pair</source>
        <extracomment>%1: a font family. The search for the rules files that put it first (each left out alone, then each pair) stopped at its bound before it tried every set of the %n files whose rules name the face or a face made for the language.</extracomment>
        <translation>
            <numerusform>no rules file found that puts %1 first: the search of the %n file whose rules name it or a face made for the language stopped at its bound before it tried each pair</numerusform>
            <numerusform>no rules file found that puts %1 first: the search of the %n files whose rules name it or a face made for the language stopped at its bound before it tried each pair</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of the %n rules file(s) that name %1 or a face made for the language, none alone or with one other puts %1 first: the rules do not single it out</source>
        <extracomment>%1: a font family. Leaving out any one of the %n rules files whose rules name the face or a face made for the language, or any two of them, does not give the language a face made for it: no file is to blame.</extracomment>
        <translation>
            <numerusform>of the %n rules file that names %1 or a face made for the language, none alone or with one other puts %1 first: the rules do not single it out</numerusform>
            <numerusform>of the %n rules files that name %1 or a face made for the language, none alone or with one other puts %1 first: the rules do not single it out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 script: no installed face; %2 would cover it</source>
        <extracomment>%1: a script&apos;s name as the Unicode standard has it, in English (&quot;Thai&quot;, &quot;Hangul&quot;), some of whose characters no installed font has; %2: the Debian package, or packages (their number chooses the form, separated by &quot;, &quot;), that the system&apos;s software catalogue says cover a language written in it.</extracomment>
        <translation>
            <numerusform>%1 script: no installed face; %2 would cover it</numerusform>
            <numerusform>%1 script: no installed face; any of %2 would cover it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no installed face; %2 would cover it</source>
        <extracomment>%1: a language no installed face supports; %2: the Debian package, or packages (their number chooses the form, separated by &quot;, &quot;), that the system&apos;s software catalogue says cover it.</extracomment>
        <translation>
            <numerusform>%1: no installed face; %2 would cover it</numerusform>
            <numerusform>%1: no installed face; any of %2 would cover it</numerusform>
        </translation>
    </message>
</context>
</TS>
