<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Command</name>
    <message>
        <source>Show one multilingual sample on six buttons, each caption labelled with the
button&apos;s class and font; or, with --report, print what draws each caption.</source>
        <translation>多言語の見本を 6 つのボタンに表示し、各キャプションにボタンのクラスとフォントを
添えます。--report を付けると、各キャプションを何が描画するかを出力します。</translation>
    </message>
    <message>
        <source>Without options the window opens, and other arguments make no difference.</source>
        <translation>オプションがなければウィンドウを開きます。ほかの引数は何も変えません。</translation>
    </message>
    <message>
        <source>Exit status of --report:
  0  every character of every caption has an installed font,
  1  some character has none,
  2  usage error, or the report could not be made.</source>
        <translation>--report の終了ステータス:
  0  すべてのキャプションのすべての文字に、インストールされたフォントがある
  1  フォントのない文字がある
  2  使い方の誤り、またはレポートを作成できなかった</translation>
    </message>
    <message>
        <source>See %1(1) for the report&apos;s fields.</source>
        <extracomment>%1: the program&apos;s name; %1(1) is its manual page.</extracomment>
        <translation>レポートの各項目については %1(1) を参照してください。</translation>
    </message>
    <message>
        <source>the window was never shown, so there is nothing to report</source>
        <translation>ウィンドウが一度も表示されなかったため、レポートする内容がありません</translation>
    </message>
    <message>
        <source>no report under %1</source>
        <extracomment>%1: a locale name, &quot;ja_JP.UTF-8&quot;.</extracomment>
        <translation>%1 のもとでのレポートがありません</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>プロセスを開始できません: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a locale name (such as ja_JP.UTF-8, or all)</source>
        <extracomment>%1: what was given as a locale name.</extracomment>
        <translation>「%1」はロケール名ではありません（ja_JP.UTF-8 や all など）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>%1: an option, &quot;--locale&quot;.</extracomment>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1: an option, &quot;--jsno&quot;.</extracomment>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1: an argument that is no option.</extracomment>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>%1 goes with --report</source>
        <extracomment>%1: an option, --json, --compare or --locale, given without --report.</extracomment>
        <translation>%1 は --report と一緒に指定します</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>%1: the program&apos;s name; %2: what is wrong with its command line.</extracomment>
        <translation>%1: %2。詳しくは「%1 --help」を参照してください</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --report [--json] [--locale NAME]...
  or:  %1 --report [--json] --compare FILE</source>
        <extracomment>%1: the program&apos;s name. The options and their forms stay as they are.</extracomment>
        <translation>使い方: %1
  または: %1 --report [--json] [--locale 名前]...
  または: %1 --report [--json] --compare ファイル</translation>
    </message>
    <message>
        <source>      --report       print the window&apos;s report and exit: for each button the
                       font it asks for and what stands in for it, the faces
                       that draw its caption with their characters, the
                       characters no installed font has; needs no display
      --locale NAME  report as under locale NAME (e.g. ja_JP.UTF-8) instead
                       of the current one; may be given several times; &apos;all&apos;
                       means en_US, ja_JP, ko_KR, zh_CN and zh_TW
      --compare FILE make the report again under the locales of FILE, a report
                       written earlier by --report --json (&apos;-&apos;: standard
                       input), and print what differs
      --json         print the report, or what differs, as one JSON document
      --help         display this help and exit
      --version      output version information and exit</source>
        <extracomment>The options stay as they are; their descriptions begin in the same column.</extracomment>
        <translation>      --report       ウィンドウのレポートを出力して終了する。ボタンごとに、
                       要求するフォントとその代わりに使われる書体、キャプ
                       ションを描画する書体とその文字、インストールされた
                       どのフォントにもない文字。ディスプレイは不要
      --locale 名前  現在のロケールの代わりに、ロケール「名前」（例:
                       ja_JP.UTF-8）のもとでレポートする。複数回指定できる。
                       &apos;all&apos; は en_US、ja_JP、ko_KR、zh_CN、zh_TW を表す
      --compare ファイル
                     ファイル（以前に --report --json で書き出したレポート。
                       &apos;-&apos; は標準入力）のロケールのもとでレポートを作り直し、
                       違いを出力する
      --json         レポート、または違いを、一つの JSON 文書として出力する
      --help         このヘルプを表示して終了する
      --version      バージョン情報を出力して終了する</translation>
    </message>
    <message>
        <source>With --compare: 0 when nothing differs, 1 when something does, 2 for trouble
(FILE unreadable or not a report, or the report could not be made).</source>
        <translation>--compare のとき: 違いがなければ 0、あれば 1、問題があれば 2
（ファイルが読めない、レポートでない、またはレポートを作成できなかった）。</translation>
    </message>
    <message>
        <source>no report under %1: %2</source>
        <extracomment>%1: a locale name, &quot;ja_JP.UTF-8&quot;; %2: what is wrong with the report its process wrote.</extracomment>
        <translation>%1 のもとでのレポートがありません: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where --compare - reads the earlier report from.</extracomment>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <extracomment>%1: an option, &quot;--compare&quot;.
----------
%1: an option, &quot;--picture&quot;.</extracomment>
        <translation>オプション「%1」にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--locale does not go with --compare, which reports under the file&apos;s locales</source>
        <translation>--locale は --compare と一緒に指定できません（--compare はファイルのロケールのもとでレポートします）</translation>
    </message>
    <message numerus="yes">
        <source>more than %n locale(s)</source>
        <extracomment>%n: how many locales one report may be made under at most.</extracomment>
        <translation>
            <numerusform>ロケールが %n 個を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>  or:  %1 --picture FILE [--locale NAME]... [--theme light|dark|both]</source>
        <extracomment>%1: the program&apos;s name. The options and their forms stay as they are.</extracomment>
        <translation>  または: %1 --picture ファイル [--locale 名前]... [--theme light|dark|both]</translation>
    </message>
    <message>
        <source>      --picture FILE draw the window under each locale (as with --locale; the
                       current one without) into one PNG, FILE (&apos;-&apos;: standard
                       output): each window with what draws each line and how
                       other programs draw the sample; needs no display
      --theme THEME  draw it in the desktop&apos;s light colours, dark ones, or
                       both (light, dark or both; default: light)</source>
        <extracomment>The options and their values stay as they are; their descriptions begin in the same column as those of the other options.</extracomment>
        <translation>      --picture ファイル
                     各ロケール（--locale と同じ。なければ現在のロケール）の
                       もとでのウィンドウを一つの PNG「ファイル」（&apos;-&apos; は
                       標準出力）に描く。各ウィンドウに、各行を描画する書体と、
                       ほかのプログラムがサンプルを描く書体を添える。
                       ディスプレイは不要
      --theme テーマ デスクトップの明るい配色、暗い配色、またはその両方で
                       描く（light、dark、both。既定は light）</translation>
    </message>
    <message>
        <source>--picture exits as --report does, and with 2 when FILE cannot be written.</source>
        <extracomment>A line of --help, after the exit statuses of --report and --compare.</extracomment>
        <translation>--picture の終了ステータスは --report と同じ。ファイルに書き込めないときも 2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a theme (light, dark or both)</source>
        <extracomment>%1: what was given as a theme. light, dark and both stay as they are.</extracomment>
        <translation>「%1」はテーマではありません（light、dark、both のいずれか）</translation>
    </message>
    <message>
        <source>%1 does not go with --picture</source>
        <extracomment>%1: an option, --report, --json or --compare, given with --picture.</extracomment>
        <translation>%1 は --picture と一緒に指定できません</translation>
    </message>
    <message>
        <source>%1 goes with --picture</source>
        <extracomment>%1: an option, &quot;--theme&quot;, given without --picture.</extracomment>
        <translation>%1 は --picture と一緒に指定します</translation>
    </message>
    <message>
        <source>what it sent back is cut short or damaged</source>
        <extracomment>Why what a process making the window under a locale sent back cannot be read.</extracomment>
        <translation>返されたデータが途中で切れているか、壊れています</translation>
    </message>
    <message>
        <source>cannot write the picture to standard output: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>画像を標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file --picture was to write; %2: the reason.</extracomment>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>program</source>
        <extracomment>What the earlier report and this one were made with, not counted as differences.</extracomment>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>The program&apos;s version, not counted as a difference.</extracomment>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>window system</source>
        <extracomment>X11, Wayland or none, not counted as a difference.</extracomment>
        <translation>ウィンドウシステム</translation>
    </message>
    <message>
        <source>scale</source>
        <extracomment>Device pixels per logical pixel, not counted as a difference.</extracomment>
        <translation>拡大率</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>The locale of a report made without one.</extracomment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>locale %1: only in the earlier report</source>
        <extracomment>%1: a locale (&quot;ja_JP.UTF-8&quot;) the earlier report has and this one does not.</extracomment>
        <translation>ロケール %1: 以前のレポートにのみあります</translation>
    </message>
    <message>
        <source>locale %1: only in this report</source>
        <extracomment>%1: a locale this report has and the earlier one does not.</extracomment>
        <translation>ロケール %1: このレポートにのみあります</translation>
    </message>
    <message>
        <source>locale %1:</source>
        <extracomment>Heads what differs under a locale; %1: the locale (&quot;ja_JP.UTF-8&quot;).</extracomment>
        <translation>ロケール %1:</translation>
    </message>
    <message>
        <source>%1: %2: only in the earlier report</source>
        <extracomment>%1: a button&apos;s name; %2: its caption. The earlier report has the button, this one not.</extracomment>
        <translation>%1: %2: 以前のレポートにのみあります</translation>
    </message>
    <message>
        <source>%1: %2: only in this report</source>
        <extracomment>%1: a button&apos;s name; %2: its caption. This report has the button, the earlier one not.</extracomment>
        <translation>%1: %2: このレポートにのみあります</translation>
    </message>
    <message>
        <source>none</source>
        <comment>faces</comment>
        <extracomment>The faces that draw a caption: none at all.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>%1: characters of a caption, separated by spaces; %2: the face that drew them in the earlier report; %3: the face that draws them now.</extracomment>
        <translation>%1: %2 から %3 へ</translation>
    </message>
    <message>
        <source>none</source>
        <comment>stand-in</comment>
        <extracomment>No installed face stands in for a font that is not installed.</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>none, the caption is Unicode</source>
        <extracomment>The narrow button&apos;s caption went through no code page.</extracomment>
        <translation>なし（キャプションは Unicode）</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n character(s) it could not hold</source>
        <extracomment>%1: the number of a code page (932); %n: the characters of the caption it could not hold.</extracomment>
        <translation>
            <numerusform>%1、表せなかった文字 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the report</source>
        <extracomment>What the system&apos;s font rules chose for a language in a report that did not say.</extracomment>
        <translation>レポートになし</translation>
    </message>
    <message>
        <source>no face</source>
        <extracomment>The system&apos;s font rules chose no face for a language.</extracomment>
        <translation>書体なし</translation>
    </message>
    <message>
        <source>%1 %2, made for another language</source>
        <extracomment>%1: a family; %2: its style; made for a language other than the one it was chosen for.</extracomment>
        <translation>%1 %2（別の言語の書体）</translation>
    </message>
    <message>
        <source>%1 %2, made for %3</source>
        <extracomment>%1: a family; %2: its style; %3: the other language it was made for.</extracomment>
        <translation>%1 %2（%3の書体）</translation>
    </message>
    <message>
        <source>caption: %1 → %2</source>
        <extracomment>%1: a button&apos;s caption in the earlier report; %2: its caption now.</extracomment>
        <translation>キャプション: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is installed now</source>
        <translation>%1 がインストールされました</translation>
    </message>
    <message>
        <source>%1 is not installed any more</source>
        <translation>%1 はもうインストールされていません</translation>
    </message>
    <message>
        <source>stand-in for %1: %2 → %3</source>
        <extracomment>%1: the font a button asks for; %2: the face that stood in for it; %3: the one that does now.</extracomment>
        <translation>%1 の代わりの書体: %2 → %3</translation>
    </message>
    <message>
        <source>faces: %1 → %2</source>
        <extracomment>%1: the faces that drew a caption, in order; %2: the faces that draw it now.</extracomment>
        <translation>描画する書体: %1 → %2</translation>
    </message>
    <message>
        <source>newly missing: %1 (%2)</source>
        <extracomment>%1: characters no installed font has now, separated by spaces; %2: their code points.</extracomment>
        <translation>新たにどのフォントにもなくなった文字: %1（%2）</translation>
    </message>
    <message>
        <source>newly found: %1</source>
        <extracomment>%1: characters no installed font had, separated by spaces: now one has them.</extracomment>
        <translation>新たにフォントが見つかった文字: %1</translation>
    </message>
    <message>
        <source>note gone: %1</source>
        <extracomment>%1: a note on the language of a face the earlier report made and this one does not.</extracomment>
        <translation>なくなった注記: %1</translation>
    </message>
    <message>
        <source>new note: %1</source>
        <extracomment>%1: a note on the language of a face this report makes and the earlier one did not.</extracomment>
        <translation>新しい注記: %1</translation>
    </message>
    <message>
        <source>code page: %1 → %2</source>
        <extracomment>%1: the code page of the narrow button&apos;s caption before; %2: now.</extracomment>
        <translation>コードページ: %1 → %2</translation>
    </message>
    <message>
        <source>fonts for language: %1 → %2</source>
        <extracomment>%1: the language fonts were chosen for, as fontconfig names it (&quot;ja&quot;); %2: the one now.</extracomment>
        <translation>フォントの言語: %1 → %2</translation>
    </message>
    <message>
        <source>other programs, %1 %2: %3 → %4</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the system&apos;s font rules chose for it in the earlier report; %4: the one they choose now.</extracomment>
        <translation>ほかのプログラムの%1の%2: %3 → %4</translation>
    </message>
    <message>
        <source>not counted as differences:</source>
        <extracomment>Heads what the two reports were made with, which differs without counting.</extracomment>
        <translation>差異として数えないもの:</translation>
    </message>
    <message>
        <source>no differences; locales compared: %1</source>
        <extracomment>%1: the locales compared (&quot;ja_JP.UTF-8, ko_KR.UTF-8&quot;).</extracomment>
        <translation>差異はありません。比較したロケール: %1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>no X server at %1</source>
        <extracomment>%1: the X display asked for, &quot;:0&quot;.</extracomment>
        <translation>%1 に X サーバーがありません</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is no open connection</source>
        <extracomment>%1: the value of WAYLAND_SOCKET, meant to be a file descriptor.</extracomment>
        <translation>WAYLAND_SOCKET の値 %1 は開いている接続ではありません</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for the Wayland display %1</source>
        <extracomment>%1: the name of the Wayland display, &quot;wayland-0&quot;.</extracomment>
        <translation>Wayland ディスプレイ %1 に必要な XDG_RUNTIME_DIR が設定されていません</translation>
    </message>
    <message>
        <source>the Wayland socket path is too long: %1</source>
        <extracomment>%1: the path of the Wayland display&apos;s socket.</extracomment>
        <translation>Wayland のソケットのパスが長すぎます: %1</translation>
    </message>
    <message>
        <source>cannot create a socket: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>ソケットを作成できません: %1</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <extracomment>%1: the path of the Wayland display&apos;s socket.</extracomment>
        <translation>%1 に Wayland コンポジターがありません</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the reasons why each display tried cannot be reached.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>cannot open the display: %1</source>
        <extracomment>%1: why each display tried cannot be reached.</extracomment>
        <translation>ディスプレイを開けません: %1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Hong Kong Chinese</source>
        <translation>中国語（香港）</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>%1 · code page %2</source>
        <extracomment>The heading of a locale&apos;s part of the window&apos;s picture. %1: a locale name, &quot;ja_JP.UTF-8&quot;; %2: the number of the ANSI code page of its standard button, &quot;932&quot;.</extracomment>
        <translation>%1・コードページ %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>Above a button&apos;s report in the window&apos;s picture. %1: the button&apos;s class, &quot;TTntButton&quot;; %2: the font it asks for, &quot;MS UI Gothic&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>no locale set</source>
        <extracomment>In place of a locale&apos;s name in the window&apos;s picture: none is set.</extracomment>
        <translation>ロケール未設定</translation>
    </message>
    <message>
        <source>the program&apos;s own choice</source>
        <translation>プログラム自身の指定</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A face and the language it was made for: &quot;Noto Sans CJK JP Regular (Japanese)&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s), all ASCII</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption, all of them of ASCII characters.</extracomment>
        <translation>
            <numerusform>%1: グリフ %n 個、すべて ASCII</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s): %2</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption; %2: the characters they draw, none of them ASCII, separated by spaces.</extracomment>
        <translation>
            <numerusform>%1: グリフ %n 個: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s): %2 and %3 ASCII</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption; %2: the characters outside ASCII they draw, separated by spaces; %3: how many of the glyphs are of ASCII characters.</extracomment>
        <translation>
            <numerusform>%1: グリフ %n 個: %2 と ASCII %3 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face under a %3 locale; their forms may not be the %3 ones</source>
        <extracomment>%1: ideographs (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: the locale&apos;s language. The same ideographs take other forms in Japanese, Korean and each kind of Chinese.</extracomment>
        <translation>
            <numerusform>%1 は%3のロケールで%2の書体によって描かれています。字形が%3のものと異なることがあります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face, not a %3 one</source>
        <extracomment>%1: Hangul or kana (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: their own language, Korean or Japanese.</extracomment>
        <translation>
            <numerusform>%1 は%3ではなく%2の書体で描かれています</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is installed</source>
        <extracomment>%1: the font a button asks for.</extracomment>
        <translation>%1 はインストールされています</translation>
    </message>
    <message>
        <source>%1 is not installed, and no installed font stands in for it</source>
        <extracomment>%1: the font a button asks for.</extracomment>
        <translation>%1 はインストールされておらず、代わりになるフォントもインストールされていません</translation>
    </message>
    <message>
        <source>%1 is not installed; %2 stands in for it</source>
        <extracomment>%1: the font a button asks for; %2: the installed face drawn in its place.</extracomment>
        <translation>%1 はインストールされていません。代わりに %2 を使います</translation>
    </message>
    <message numerus="yes">
        <source>no installed font has %n character(s): %1 (%2)</source>
        <extracomment>%n: how many characters of a caption no installed font has; %1: those characters, separated by spaces (shown as boxes); %2: their code points, &quot;U+6F22 U+5B57&quot;.</extracomment>
        <translation>
            <numerusform>インストールされたどのフォントにもない文字 %n 個: %1（%2）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>code page %1, from %2; %n character(s) it could not hold</source>
        <extracomment>%1: the number of a code page (932); %2: where it came from, &quot;LANG=ja_JP.UTF-8&quot; or &quot;no locale set&quot;; %n: the characters of the caption it could not hold (each shown as &apos;?&apos;).</extracomment>
        <translation>
            <numerusform>コードページ %1（%2）、表せなかった文字 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2: no installed face has its characters</source>
        <extracomment>%1: a language; %2: a generic family as fontconfig names it: sans-serif, serif or monospace.</extracomment>
        <translation>%1の%2: この文字を持つ書体はインストールされていません</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the system&apos;s font rules choose for it.</extracomment>
        <translation>%1の%2: %3</translation>
    </message>
    <message>
        <source>%1 %2 text in other programs is drawn in %3, a %4 face; no installed face is made for %1</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family chosen for it; %4: the other language that family was made for.</extracomment>
        <translation>ほかのプログラムの%1の%2のテキストは、%4の書体である %3 で描かれます。%1用の書体はインストールされていません</translation>
    </message>
    <message>
        <source>%1 %2 text in other programs is drawn in %3, a %4 face; installed %1 faces: %5</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family chosen for it; %4: the other language that family was made for; %5: the installed families made for the language %1.</extracomment>
        <translation>ほかのプログラムの%1の%2のテキストは、%4の書体である %3 で描かれます。インストールされている%1の書体: %5</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;IPAGothic, VL Gothic&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>window system: none, scale %1</source>
        <translation>ウィンドウシステム: なし、拡大率 %1</translation>
    </message>
    <message>
        <source>window system: %1, scale %2</source>
        <translation>ウィンドウシステム: %1、拡大率 %2</translation>
    </message>
    <message>
        <source>locale: not set; code page %1, from %2; fonts for language %3</source>
        <translation>ロケール: 未設定、コードページ %1（%2）、フォントの言語 %3</translation>
    </message>
    <message>
        <source>locale: %1; code page %2, from %3; fonts for language %4</source>
        <translation>ロケール: %1、コードページ %2（%3）、フォントの言語 %4</translation>
    </message>
    <message>
        <source>other programs (the system&apos;s font rules alone):</source>
        <extracomment>Heads the lines on what the system&apos;s font rules alone choose for the locale&apos;s language: what the user&apos;s other programs draw its text in.</extracomment>
        <translation>ほかのプログラム（システムのフォント規則のみ）:</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Copy report</source>
        <extracomment>The item of each button&apos;s context menu that copies the whole window&apos;s report.</extracomment>
        <translation>レポートをコピー</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>The item of each button&apos;s context menu that copies a picture of the window, with what draws each line, as an image.</extracomment>
        <translation>画像をコピー</translation>
    </message>
</context>
</TS>
