<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Command</name>
    <message>
        <source>Show one multilingual sample on six buttons, each caption labelled with the
button&apos;s class and font; or, with --report, print what draws each caption.</source>
        <extracomment>The help&apos;s paragraph under the usage lines: what the program does. At most 80 columns a line.</extracomment>
        <translation>多言語のサンプルを 6 つのボタンに表示し、各キャプションにボタンのクラス名と
フォント名を添えます。--report を指定すると、各キャプションがどの書体で
描画されるかを出力します。</translation>
    </message>
    <message>
        <source>Without options the window opens, and other arguments make no difference.</source>
        <extracomment>The help, after the options: the window reads no command line of its own.</extracomment>
        <translation>オプションを指定しなければウィンドウを開きます。それ以外の引数は無視します。</translation>
    </message>
    <message>
        <source>See %1(1) for the report&apos;s fields.</source>
        <extracomment>%1: the program&apos;s name; %1(1) is its manual page.</extracomment>
        <translation>レポートの各項目については %1(1) を参照してください。</translation>
    </message>
    <message>
        <source>the window was never shown, so there is nothing to report</source>
        <extracomment>The report command&apos;s failure when the program ended before its window was shown.</extracomment>
        <translation>ウィンドウが一度も表示されなかったため、レポートする内容がありません</translation>
    </message>
    <message>
        <source>could not make the report under %1</source>
        <extracomment>The failure of a command made under several locales, when the process that makes the window under one of them ended without a report. %1: the locale, &quot;ja_JP.UTF-8&quot;.</extracomment>
        <translation>ロケール %1 でレポートを作成できませんでした</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>プロセスを起動できません: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a locale name (such as ja_JP.UTF-8, or all)</source>
        <extracomment>%1: what was given as a locale name.</extracomment>
        <translation>「%1」はロケール名（ja_JP.UTF-8 など）でも all でもありません</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>%1: an option, &quot;--locale&quot;.</extracomment>
        <translation>オプション「%1」には値が必要です</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1: an option, &quot;--jsno&quot;.</extracomment>
        <translation>不明なオプション「%1」です</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1: an argument that is no option.</extracomment>
        <translation>余分な引数「%1」があります</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>%1: the program&apos;s name; %2: what is wrong with its command line.</extracomment>
        <translation>%1: %2。詳しくは「%1 --help」を実行してください</translation>
    </message>
    <message>
        <source>With --compare: 0 when nothing differs, 1 when something does, 2 for trouble
(FILE unreadable or not a report, or the report could not be made).</source>
        <extracomment>The help, after the exit statuses of --report: those of --report --compare. FILE is the file of --compare FILE in the usage lines.</extracomment>
        <translation>--compare 指定時: 違いがなければ 0、あれば 1、問題が起きたときは 2
（FILE が読めない、レポートではない、またはレポートを作成できなかった）。</translation>
    </message>
    <message>
        <source>could not make the report under %1: %2</source>
        <extracomment>As &quot;could not make the report under %1&quot;; %1: the locale, &quot;ja_JP.UTF-8&quot;; %2: what is wrong with what its process sent back.</extracomment>
        <translation>ロケール %1 でレポートを作成できませんでした: %2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where --compare - reads the earlier report from.</extracomment>
        <translation>標準入力</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <extracomment>%1: an option that takes a file, &quot;--picture&quot;.</extracomment>
        <translation>オプション「%1」にはファイル名が必要です</translation>
    </message>
    <message>
        <source>--locale does not go with --compare, which reports under the file&apos;s locales</source>
        <extracomment>A usage error: --locale was given with --compare, which takes its locales from the earlier report.</extracomment>
        <translation>--locale は --compare と一緒に指定できません（--compare はファイル内のロケールでレポートを作成します）</translation>
    </message>
    <message numerus="yes">
        <source>more than %n locale(s)</source>
        <extracomment>%n: how many locales one report may be made under at most.</extracomment>
        <translation>
            <numerusform>ロケールの指定が多すぎます（最大 %n 個）</numerusform>
        </translation>
    </message>
    <message>
        <source>Exit status of --fix-fonts and --undo-fix-fonts: 0 written, undone or nothing
to fix; 1 when some choice cannot be put right by a rule of the user&apos;s; 2 for
usage errors and a rule that cannot be written.</source>
        <extracomment>The help&apos;s last paragraph on exit statuses. The options stay as they are.</extracomment>
        <translation>--fix-fonts と --undo-fix-fonts の終了ステータス: 書き込んだ、元に戻した、
または修正の必要がなかったときは 0、ユーザーの設定では直せない選択があれば 1、
使い方の誤りや設定を書き込めなかったときは 2。</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <extracomment>%1: an option that asks for a job, such as --fix-fonts; %2: another option given with it, which that job does not read.</extracomment>
        <translation>%1 は %2 と一緒に指定できません</translation>
    </message>
    <message>
        <source>--picture exits as --report does, and with 2 when FILE cannot be written.</source>
        <extracomment>A line of --help, after the exit statuses of --report and --compare.</extracomment>
        <translation>--picture の終了ステータスは --report と同じ。FILE に書き込めないときも 2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a theme (light, dark or both)</source>
        <extracomment>%1: what was given as a theme. light, dark and both stay as they are.</extracomment>
        <translation>「%1」はテーマ名（light、dark、both のいずれか）ではありません</translation>
    </message>
    <message>
        <source>%1 does not go with --picture</source>
        <extracomment>%1: an option, --report, --json or --compare, given with --picture.</extracomment>
        <translation>%1 は --picture と一緒に指定できません</translation>
    </message>
    <message>
        <source>what it sent back is cut short or damaged</source>
        <extracomment>Why what a process making the window under a locale sent back cannot be read.</extracomment>
        <translation>プロセスから返されたデータが途中で切れているか、壊れています</translation>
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
    <message>
        <source>could not make the report with no locale set</source>
        <extracomment>The failure of a command made under several locales, when the process that makes the window with no locale variable set ended without a report.</extracomment>
        <translation>ロケール未設定の状態でレポートを作成できませんでした</translation>
    </message>
    <message>
        <source>could not make the report with no locale set: %1</source>
        <extracomment>As &quot;could not make the report with no locale set&quot;; %1: what is wrong with what its process sent back.</extracomment>
        <translation>ロケール未設定の状態でレポートを作成できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 does not go with --compare, which reports with the file&apos;s text</source>
        <extracomment>A usage error: %1, --text or --text-file, was given with --compare, which makes its report with the earlier report&apos;s own text.</extracomment>
        <translation>%1 は --compare と一緒に指定できません（--compare はファイル内のテキストでレポートを作成します）</translation>
    </message>
    <message>
        <source>--text and --text-file do not go together: give the text one way</source>
        <extracomment>A usage error: the user&apos;s text was given both ways at once.</extracomment>
        <translation>--text と --text-file は一緒に指定できません。テキストはどちらか一方で指定してください</translation>
    </message>
    <message>
        <source>the copied report leaves out what other programs draw, run by run: the report command could not make it</source>
        <extracomment>Why the window&apos;s copied report leaves out what other programs draw its sample in, run by run: the program&apos;s own report, which it asks for them, could not be made.</extracomment>
        <translation>コピーしたレポートには、ほかのプログラムがランごとに使う書体が含まれていません: レポートコマンドが作成できませんでした</translation>
    </message>
    <message>
        <source>display this help and exit</source>
        <extracomment>What --help does, in the help&apos;s list of options.</extracomment>
        <translation>このヘルプを表示して終了する</translation>
    </message>
    <message>
        <source>output version information and exit</source>
        <extracomment>What --version does, in the help&apos;s list of options.</extracomment>
        <translation>バージョン情報を出力して終了する</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The items of a list but its last: &quot;--report, --picture&quot; of &quot;--report, --picture or --fix-fonts&quot;, in a usage error; %1: the items so far, %2: the next.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The last item of a list of options, one of which was to be given: &quot;--report or --picture&quot; in a usage error; %1: the items before it, %2: the last.</extracomment>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>The help&apos;s first line: the window&apos;s usage, which takes no option. %1: the program&apos;s name.</extracomment>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>  or:  %1 %2</source>
        <extracomment>A usage line of the help, under &quot;Usage: %1&quot;. %1: the program&apos;s name; %2: the options of one of the usage lines the jobs declare, translated apart.</extracomment>
        <translation>  または: %1 %2</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <extracomment>A usage error: %1, an option, was given without any of the options that ask for what it goes with; %2: that option, &quot;--report&quot;, or a list of them, &quot;--report or --picture&quot;.</extracomment>
        <translation>%1 は %2 と一緒に指定してください</translation>
    </message>
    <message>
        <source>write a font rule of the user&apos;s (in
$XDG_CONFIG_HOME/fontconfig/conf.d) that gives each
language its own faces in other programs, where their
choice is a face made for another language</source>
        <extracomment>What --fix-fonts does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents.</extracomment>
        <translation>ほかのプログラムで別の言語用の書体が選ばれている言語に、
その言語用の書体を使わせるユーザーのフォント設定を
$XDG_CONFIG_HOME/fontconfig/conf.d に書き込む</translation>
    </message>
    <message>
        <source>remove that rule</source>
        <extracomment>What --undo-fix-fonts does, in the help&apos;s list of options, after --fix-fonts and --dry-run.</extracomment>
        <translation>その設定を削除する</translation>
    </message>
    <message>
        <source>with --fix-fonts: print the rule and its effect, write
nothing</source>
        <extracomment>What --dry-run does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents.</extracomment>
        <translation>--fix-fonts と一緒に指定し、書き込む設定とその効果を
表示する。何も書き込まない</translation>
    </message>
    <message>
        <source>draw the window under each locale (as with --locale; the
current one without) into one PNG, FILE (&apos;-&apos;: standard
output): each window with what draws each line and how
other programs draw the sample (or the text of --text
or --text-file); needs no display</source>
        <extracomment>What --picture FILE does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents.</extracomment>
        <translation>各ロケール（--locale で指定、なければ現在のロケール）の
ウィンドウを 1 つの PNG ファイル FILE に描く（&apos;-&apos; なら
標準出力）。各ウィンドウには、各行を描画する書体と、
ほかのプログラムがサンプル（または --text か
--text-file のテキスト）を描画する書体を添える。
ディスプレイは不要</translation>
    </message>
    <message>
        <source>draw it in the desktop&apos;s light colours, dark ones, or
both (light, dark or both; default: light)</source>
        <extracomment>What --theme THEME does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents. light, dark and both stay as they are.</extracomment>
        <translation>デスクトップのライトテーマ、ダークテーマ、またはその
両方の配色で描く（light、dark、both。既定は light）</translation>
    </message>
    <message>
        <source>print the window&apos;s report and exit: for each button the
font it asks for and what stands in for it, the faces
that draw its caption with their characters, the
characters no installed font has; needs no display</source>
        <extracomment>What --report does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents.</extracomment>
        <translation>ウィンドウのレポートを出力して終了する。ボタンごとに、
指定されたフォントとその代替書体、キャプションを描画する
書体とその文字、インストール済みのどのフォントにもない
文字を示す。ディスプレイは不要</translation>
    </message>
    <message>
        <source>make the report again under the locales of FILE, a report
written earlier by --report --json (&apos;-&apos;: standard
input), and print what differs; with FILE&apos;s own text</source>
        <extracomment>What --compare FILE does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents.</extracomment>
        <translation>FILE のロケールとテキストでレポートを作り直し、違いを
出力する。FILE は以前に --report --json で書き出した
レポート（&apos;-&apos; なら標準入力から読む）</translation>
    </message>
    <message>
        <source>put TEXT on the buttons in place of the sample: UTF-8,
one line, at most 256 characters</source>
        <extracomment>What --text TEXT does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents.</extracomment>
        <translation>サンプルの代わりに TEXT をボタンに表示する。UTF-8 で
1 行、256 文字まで</translation>
    </message>
    <message>
        <source>the same with the text of FILE (&apos;-&apos;: standard input)</source>
        <extracomment>What --text-file FILE does, in the help&apos;s list of options, after --text.</extracomment>
        <translation>FILE のテキストで同じことをする（&apos;-&apos; なら標準入力）</translation>
    </message>
    <message>
        <source>print the report, or what differs, as one JSON document</source>
        <extracomment>What --json does, in the help&apos;s list of options.</extracomment>
        <translation>レポートまたは違いを、1 つの JSON 文書として出力する</translation>
    </message>
    <message>
        <source>--fix-fonts [--dry-run]</source>
        <extracomment>A usage line of the help, after the program&apos;s name. The options stay as they are.</extracomment>
        <translation>--fix-fonts [--dry-run]</translation>
    </message>
    <message>
        <source>--undo-fix-fonts</source>
        <extracomment>A usage line of the help, after the program&apos;s name. The option stays as it is.</extracomment>
        <translation>--undo-fix-fonts</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>The name of an option&apos;s value in the help (--picture FILE, --compare FILE, --text-file FILE): a file&apos;s name.</extracomment>
        <translation>FILE</translation>
    </message>
    <message>
        <source>THEME</source>
        <extracomment>The name of the value of --theme THEME in the help: light, dark or both.</extracomment>
        <translation>THEME</translation>
    </message>
    <message>
        <source>--picture FILE [--locale NAME]... [--theme light|dark|both] [--text TEXT | --text-file FILE]</source>
        <extracomment>A usage line of the help, after the program&apos;s name. The options and light|dark|both stay as they are; the names of the other values are those of the help&apos;s options.</extracomment>
        <translation>--picture FILE [--locale NAME]... [--theme light|dark|both] [--text TEXT | --text-file FILE]</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>The name of the value of --locale NAME in the help: a locale&apos;s name.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>TEXT</source>
        <extracomment>The name of the value of --text TEXT in the help: the text to show.</extracomment>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>--report [--json] [--locale NAME]... [--text TEXT | --text-file FILE]</source>
        <extracomment>A usage line of the help, after the program&apos;s name. The options stay as they are; the names of their values are those of the help&apos;s options.</extracomment>
        <translation>--report [--json] [--locale NAME]... [--text TEXT | --text-file FILE]</translation>
    </message>
    <message>
        <source>--report [--json] --compare FILE</source>
        <extracomment>A usage line of the help, after the program&apos;s name. The options stay as they are; the names of their values are those of the help&apos;s options.</extracomment>
        <translation>--report [--json] --compare FILE</translation>
    </message>
    <message>
        <source>Exit status of --report:
  0  every character of every caption has an installed font, and other
     programs draw none in another language&apos;s forms,
  1  some character has no font, or other programs draw some in another
     language&apos;s forms,
  2  usage error, or the report could not be made.</source>
        <extracomment>The help&apos;s paragraph on the exit statuses of --report; the numbers and the option stay.</extracomment>
        <translation>--report の終了ステータス:
  0  キャプションの文字はすべて、インストール済みのフォントにあり、
     ほかのプログラムも別の言語の字形で描画する文字がない
  1  どのフォントにもない文字がある、またはほかのプログラムが
     別の言語の字形で描画する文字がある
  2  使い方の誤り、またはレポートを作成できなかった</translation>
    </message>
    <message>
        <source>write error on standard output: %1</source>
        <extracomment>%1: the system&apos;s reason, &quot;No space left on device&quot;.</extracomment>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>killed by signal %1 (%2)</source>
        <extracomment>Why a process making the report under a locale ended: %1, the signal&apos;s number; %2, the system&apos;s name for it (&quot;Segmentation fault&quot;).</extracomment>
        <translation>シグナル %1（%2）で強制終了されました</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a locale of no language fontconfig or ISO 639 knows (did you mean %2?)</source>
        <extracomment>%1: what was given as a locale name, whose language code no one knows; %2: the locale it probably meant, with the language of its territory (&quot;ja_JP.UTF-8&quot; for &quot;jp_JP.UTF-8&quot;).</extracomment>
        <translation>「%1」は、fontconfig にも ISO 639 にもない言語のロケールです（%2 のことですか?）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a locale of no language fontconfig or ISO 639 knows</source>
        <extracomment>%1: what was given as a locale name, whose language code no one knows.</extracomment>
        <translation>「%1」は、fontconfig にも ISO 639 にもない言語のロケールです</translation>
    </message>
    <message>
        <source>report as under locale NAME (e.g. ja_JP.UTF-8) instead
of the current one; may be given several times; &apos;all&apos;
means en_US and every CJK locale: ja_JP, ko_KR, zh_CN,
zh_SG, zh_TW, zh_HK and zh_MO</source>
        <extracomment>What --locale NAME does, in the help&apos;s list of options: lines of at most 57 columns, which the help indents. &apos;all&apos; stays as it is.</extracomment>
        <translation>ロケールを NAME（例: ja_JP.UTF-8）とみなしてレポートを
作成する。複数回指定できる。&apos;all&apos; は en_US と CJK の
全ロケール（ja_JP、ko_KR、zh_CN、zh_SG、zh_TW、zh_HK、
zh_MO）を表す</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; takes no value</source>
        <extracomment>%1: an option that takes no value, &quot;--report&quot;, given one as --report=1.</extracomment>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>%1: left out of the software catalogue: %2</source>
        <extracomment>A file of the system&apos;s software catalogue that the report could not read, and goes on without: %1, the file; %2, what is wrong with it (in English, as the libraries say it).</extracomment>
        <translation>%1: ソフトウェアカタログから除外しました: %2</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is ambiguous: %2</source>
        <extracomment>%1: the start of several options&apos; names, &quot;--te&quot;; %2: those options, &quot;--text, --text-file or --theme&quot;.</extracomment>
        <translation>オプション「%1」はあいまいです: %2</translation>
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
        <translation>%1 を描画する書体: %2 → %3</translation>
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
            <numerusform>%1（表せなかった文字 %n 個）</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the report</source>
        <extracomment>What the system&apos;s font rules chose for a language in a report that did not say.</extracomment>
        <translation>レポートに記載なし</translation>
    </message>
    <message>
        <source>no face</source>
        <extracomment>The system&apos;s font rules chose no face for a language.</extracomment>
        <translation>該当する書体なし</translation>
    </message>
    <message>
        <source>%1 %2, made for another language</source>
        <extracomment>%1: a family; %2: its style; made for a language other than the one it was chosen for.</extracomment>
        <translation>%1 %2（別の言語用の書体）</translation>
    </message>
    <message>
        <source>%1 %2, made for %3</source>
        <extracomment>%1: a family; %2: its style; %3: the other language it was made for.</extracomment>
        <translation>%1 %2（%3用の書体）</translation>
    </message>
    <message>
        <source>caption: %1 → %2</source>
        <extracomment>%1: a button&apos;s caption in the earlier report; %2: its caption now.</extracomment>
        <translation>キャプション: %1 → %2</translation>
    </message>
    <message>
        <source>%1 is installed now</source>
        <extracomment>A difference of a button: %1, the font it asks for, was not installed where the earlier report was made (perhaps another machine) and is here and now.</extracomment>
        <translation>%1 がインストールされました</translation>
    </message>
    <message>
        <source>%1 is not installed any more</source>
        <extracomment>A difference of a button: %1, the font it asks for, was installed where the earlier report was made (perhaps another machine) and is not here and now.</extracomment>
        <translation>%1 はもうインストールされていません</translation>
    </message>
    <message>
        <source>stand-in for %1: %2 → %3</source>
        <extracomment>%1: the font a button asks for; %2: the face that stood in for it; %3: the one that does now.</extracomment>
        <translation>%1 の代替書体: %2 → %3</translation>
    </message>
    <message>
        <source>faces: %1 → %2</source>
        <extracomment>%1: the faces that drew a caption, in order; %2: the faces that draw it now.</extracomment>
        <translation>描画する書体: %1 → %2</translation>
    </message>
    <message>
        <source>newly missing: %1 (%2)</source>
        <extracomment>%1: characters no installed font has now, separated by spaces; %2: their code points.</extracomment>
        <translation>フォントが見つからなくなった文字: %1（%2）</translation>
    </message>
    <message>
        <source>newly found: %1</source>
        <extracomment>%1: characters no installed font had, separated by spaces: now one has them.</extracomment>
        <translation>フォントが見つかるようになった文字: %1</translation>
    </message>
    <message>
        <source>note gone: %1</source>
        <extracomment>%1: a note on the language of a face the earlier report made and this one does not.</extracomment>
        <translation>消えた注記: %1</translation>
    </message>
    <message>
        <source>new note: %1</source>
        <extracomment>%1: a note on the language of a face this report makes and the earlier one did not.</extracomment>
        <translation>新しい注記: %1</translation>
    </message>
    <message>
        <source>fonts for language: %1 → %2</source>
        <extracomment>%1: the language fonts were chosen for, as fontconfig names it (&quot;ja&quot;); %2: the one now.</extracomment>
        <translation>フォント選択の言語: %1 → %2</translation>
    </message>
    <message>
        <source>other programs, %1 %2: %3 → %4</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the system&apos;s font rules chose for it in the earlier report; %4: the one they choose now.</extracomment>
        <translation>ほかのプログラム（%1の %2）: %3 → %4</translation>
    </message>
    <message>
        <source>not counted as differences:</source>
        <extracomment>Heads what the two reports were made with, which differs without counting.</extracomment>
        <translation>違いとして数えないもの:</translation>
    </message>
    <message>
        <source>no differences; locales compared: %1</source>
        <extracomment>%1: the locales compared (&quot;ja_JP.UTF-8, ko_KR.UTF-8&quot;).</extracomment>
        <translation>違いはありません。比較したロケール: %1</translation>
    </message>
    <message>
        <source>code page: %1 → %2</source>
        <comment>button</comment>
        <extracomment>A difference of the standard button, whose caption comes as narrow text: %1, the code page it went through and the characters it could not hold, in the earlier report (&quot;932, 2 characters it could not hold&quot;); %2, the same now.</extracomment>
        <translation>コードページ: %1 → %2</translation>
    </message>
    <message>
        <source>code page: %1 → %2</source>
        <comment>locale</comment>
        <extracomment>A difference of a locale: the number of its ANSI code page in the earlier report (%1) and now (%2).</extracomment>
        <translation>コードページ: %1 → %2</translation>
    </message>
    <message>
        <source>other programs, %1: %2: %3 → %4</source>
        <extracomment>A stretch of the text a Pango program draws in another face now. %1: a generic family (sans-serif, serif, monospace); %2: the characters, in quotes; %3: the face that drew them in the earlier report; %4: the face that draws them now.</extracomment>
        <translation>ほかのプログラム（%1）: %2: %3 → %4</translation>
    </message>
    <message>
        <source>gone: %1</source>
        <extracomment>%1: what the earlier report said no installed face covers, and the packages that would (&quot;Thai: no installed face; fonts-thai-tlwg would cover it&quot;), which this one does not say.</extracomment>
        <translation>消えた記述: %1</translation>
    </message>
    <message>
        <source>new: %1</source>
        <extracomment>%1: what this report says no installed face covers, and the packages that would, which the earlier report did not say.</extracomment>
        <translation>新しい記述: %1</translation>
    </message>
    <message>
        <source>%1 %2, made for %3: %4 in %3 forms</source>
        <extracomment>%1: a family; %2: its style; %3: the other language it was made for; %4: the characters of the language&apos;s text it draws in %3&apos;s forms.</extracomment>
        <translation>%1 %2（%3用の書体）: %4 は%3の字形</translation>
    </message>
    <message>
        <source>other programs, %1: in other forms now: %2</source>
        <extracomment>Characters of the text a Pango program draws in another language&apos;s forms now, and did not in the earlier report. %1: a generic family; %2: the characters.</extracomment>
        <translation>ほかのプログラム（%1）: 新たにほかの言語の字形で描画される文字: %2</translation>
    </message>
    <message>
        <source>other programs, %1: no longer in other forms: %2</source>
        <extracomment>Characters it drew in another language&apos;s forms in the earlier report, and no longer does.</extracomment>
        <translation>ほかのプログラム（%1）: ほかの言語の字形で描画されなくなった文字: %2</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY is not set</source>
        <extracomment>Why the window cannot open on X11: the environment names no X display.</extracomment>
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
        <translation>Wayland ソケットのパスが長すぎます: %1</translation>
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
    <name>FixFonts</name>
    <message>
        <source>the system&apos;s font configuration cannot be loaded</source>
        <extracomment>An error of --fix-fonts: fontconfig could not load the system&apos;s configuration.</extracomment>
        <translation>システムのフォント設定を読み込めません</translation>
    </message>
    <message>
        <source>%1: cannot read it: %2</source>
        <extracomment>An error of --fix-fonts. %1: a file; %2: the system&apos;s reason.</extracomment>
        <translation>%1: 読み込めません: %2</translation>
    </message>
    <message>
        <source>%1 was not written by %2; it is left as it is</source>
        <extracomment>An error of --fix-fonts: a file of the name the program writes is someone else&apos;s. %1: the file; %2: the program&apos;s name.</extracomment>
        <translation>%1 は %2 が書き込んだものではないため、変更しません</translation>
    </message>
    <message>
        <source>%1: cannot write it: %2</source>
        <extracomment>An error of --fix-fonts. %1: the file; %2: the system&apos;s reason.</extracomment>
        <translation>%1: 書き込めません: %2</translation>
    </message>
    <message>
        <source>%1: cannot remove it: %2</source>
        <extracomment>An error of --undo-fix-fonts. %1: the file; %2: the system&apos;s reason.</extracomment>
        <translation>%1: 削除できません: %2</translation>
    </message>
    <message>
        <source>no home directory: neither XDG_CONFIG_HOME nor HOME is set</source>
        <extracomment>An error of --fix-fonts: there is nowhere to write the user&apos;s font rules.</extracomment>
        <translation>ホームディレクトリがありません: XDG_CONFIG_HOME も HOME も設定されていません</translation>
    </message>
    <message>
        <source>%1 %2: %3 → %4</source>
        <extracomment>What --fix-fonts changes. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in before; %4: the face after.</extracomment>
        <translation>%1の %2: %3 → %4</translation>
    </message>
    <message>
        <source>%1 %2: stays %3: no installed face is made for %1; the package %4 brings some</source>
        <extracomment>What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in, made for another language; %4: a Debian package of fonts.</extracomment>
        <translation>%1の %2: %3 のままです。%1用の書体がインストールされていません。パッケージ %4 で入手できます</translation>
    </message>
    <message>
        <source>%1 %2: stays %3: other rules outrank a user rule preferring %4</source>
        <extracomment>What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in; %4: the face a rule of the user&apos;s would prefer.</extracomment>
        <translation>%1の %2: %3 のままです。%4 を優先するユーザーの設定より、ほかの設定が優先されます</translation>
    </message>
    <message>
        <source>%1 %2 would no longer be drawn in %3: no rule for %1 is written</source>
        <extracomment>--fix-fonts leaves a language&apos;s rules out. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in.</extracomment>
        <translation>%1の %2 が %3 で描画されなくなるため、%1の設定は書き込みません</translation>
    </message>
    <message>
        <source>To undo: %1</source>
        <extracomment>How to undo --fix-fonts. %1: the command that does it.</extracomment>
        <translation>元に戻すには: %1</translation>
    </message>
    <message>
        <source>No rule to write; %1 would be removed if it exists</source>
        <extracomment>--fix-fonts --dry-run when no rule is needed. %1: the program&apos;s file of rules.</extracomment>
        <translation>書き込む設定はありません。%1 があれば削除されます</translation>
    </message>
    <message>
        <source>Would write %1:</source>
        <extracomment>--fix-fonts --dry-run, before the rules it would write. %1: the file.</extracomment>
        <translation>%1 に書き込む内容:</translation>
    </message>
    <message>
        <source>Nothing written (--dry-run).</source>
        <extracomment>--fix-fonts --dry-run, its last line: it has written no file.</extracomment>
        <translation>何も書き込みませんでした（--dry-run）。</translation>
    </message>
    <message>
        <source>Nothing to fix: other programs draw each language&apos;s text in a face made for it.</source>
        <extracomment>--fix-fonts when every language&apos;s text is already drawn in a face made for that language, and the program has no file of rules to drop.</extracomment>
        <translation>修正の必要はありません: ほかのプログラムは各言語のテキストをその言語用の書体で描画しています。</translation>
    </message>
    <message>
        <source>Removed %1: no rule is needed any more.</source>
        <extracomment>--fix-fonts removed its file, whose rules nothing needs any more. %1: the file.</extracomment>
        <translation>設定が不要になったため、%1 を削除しました。</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <extracomment>--fix-fonts wrote its file. %1: the file.</extracomment>
        <translation>書き込みました: %1</translation>
    </message>
    <message>
        <source>the system&apos;s font configuration does not read %1: other programs do not see its rules</source>
        <extracomment>After --fix-fonts wrote its file, the system&apos;s font configuration does not read it. %1: the file.</extracomment>
        <translation>システムのフォント設定は %1 を読み込みません。ほかのプログラムにはこの設定が反映されません</translation>
    </message>
    <message>
        <source>Nothing to undo: %1 has written no font rule.</source>
        <extracomment>--undo-fix-fonts when the program&apos;s file is not there. %1: the program&apos;s name.</extracomment>
        <translation>元に戻すものはありません: %1 はフォント設定を書き込んでいません。</translation>
    </message>
    <message>
        <source>Removed %1.</source>
        <extracomment>--undo-fix-fonts removed the program&apos;s file. %1: the file.</extracomment>
        <translation>%1 を削除しました。</translation>
    </message>
    <message>
        <source>Other programs now choose:</source>
        <extracomment>Before the choices other programs make after --undo-fix-fonts.</extracomment>
        <translation>ほかのプログラムが現在選ぶ書体:</translation>
    </message>
    <message>
        <source>%1 %2: stays %3: your own rule puts it first, and stays as you wrote it: %4</source>
        <extracomment>What --fix-fonts leaves as it is. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in; %4: the user&apos;s own font rules files that name that face, which outrank the program&apos;s rule.</extracomment>
        <translation>%1の %2: %3 のままです。ユーザー独自の設定がこの書体を優先させているため、書かれたとおりに残します: %4</translation>
    </message>
    <message>
        <source>%1 was changed since captiontest wrote it; it is left as it is (remove it to let captiontest write it again)</source>
        <extracomment>An error of --fix-fonts and --undo-fix-fonts: the program&apos;s file was changed since the program wrote it (by the user, say), so it is the user&apos;s now. %1: the file.</extracomment>
        <translation>%1 は captiontest が書き込んだ後に変更されているため、変更しません (captiontest に書き直させるには、このファイルを削除してください)</translation>
    </message>
    <message>
        <source>XDG_CONFIG_HOME is set but empty, and fontconfig then reads nothing of ~/.config</source>
        <extracomment>Why fontconfig would not read the program&apos;s file: XDG_CONFIG_HOME is set to nothing.</extracomment>
        <translation>XDG_CONFIG_HOME が空の値で設定されており、その場合 fontconfig は ~/.config を何も読み込みません</translation>
    </message>
    <message>
        <source>XDG_CONFIG_HOME is not an absolute path, and fontconfig then reads nothing of ~/.config</source>
        <extracomment>Why fontconfig would not read the program&apos;s file: XDG_CONFIG_HOME names a relative path.</extracomment>
        <translation>XDG_CONFIG_HOME が絶対パスではなく、その場合 fontconfig は ~/.config を何も読み込みません</translation>
    </message>
    <message>
        <source>%1, which FONTCONFIG_FILE names, does not include the user&apos;s directory</source>
        <extracomment>Why fontconfig would not read the program&apos;s file. %1: the file FONTCONFIG_FILE names.</extracomment>
        <translation>FONTCONFIG_FILE が指定する %1 は、ユーザーのディレクトリを取り込んでいません</translation>
    </message>
    <message>
        <source>no file of the system&apos;s font configuration includes the user&apos;s directory (as 50-user.conf does)</source>
        <extracomment>Why fontconfig would not read the program&apos;s file: no file of the system&apos;s includes the user&apos;s directory (as 50-user.conf does).</extracomment>
        <translation>システムのフォント設定のどのファイルも、ユーザーのディレクトリを取り込んでいません (50-user.conf が取り込むように)</translation>
    </message>
    <message>
        <source>Nothing written: other programs would not read %1: %2</source>
        <extracomment>--fix-fonts writes nothing where fontconfig would not read it. %1: the file; %2: why.</extracomment>
        <translation>何も書き込みませんでした: ほかのプログラムは %1 を読み込みません: %2</translation>
    </message>
    <message>
        <source>%1 %2: stays %3: the name of %4 holds control characters, which no font rule can hold</source>
        <extracomment>What --fix-fonts cannot change. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in; %4: the face made for the language, whose name holds control characters (each shown as a backslash, x and its two hexadecimal digits).</extracomment>
        <translation>%1の %2: %3 のままです。%4 の名前には制御文字が含まれており、フォントの設定には書けません</translation>
    </message>
    <message>
        <source>no home directory: HOME is not an absolute path: %1</source>
        <extracomment>An error of --fix-fonts: HOME names no absolute path, so there is nowhere to write the user&apos;s font rules. %1: the value of HOME.</extracomment>
        <translation>ホームディレクトリがありません: HOME が絶対パスではありません: %1</translation>
    </message>
    <message>
        <source>%1: no such directory; it is not created</source>
        <extracomment>An error of --fix-fonts: the home directory (or the one that would hold XDG_CONFIG_HOME) does not exist, and the program does not make it. %1: the directory.</extracomment>
        <translation>%1: このディレクトリはありません。作成もしません</translation>
    </message>
    <message>
        <source>%1: cannot create the directory: %2</source>
        <extracomment>An error of --fix-fonts. %1: a directory that could not be made; %2: the system&apos;s reason.</extracomment>
        <translation>%1: ディレクトリを作成できません: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it is left as it is</source>
        <extracomment>An error of --fix-fonts and --undo-fix-fonts: what is in the place of the program&apos;s file is not a file (a directory, a FIFO, a device, a link to none of them or to nothing). %1: the file.</extracomment>
        <translation>%1 は通常のファイルではないため、変更しません</translation>
    </message>
    <message>
        <source>no home directory: XDG_CONFIG_HOME is not an absolute path (%1) and HOME is not set</source>
        <extracomment>An error of --fix-fonts: XDG_CONFIG_HOME names a relative path, which does not count, and HOME is not set, so there is nowhere to write the user&apos;s font rules. %1: the value of XDG_CONFIG_HOME.</extracomment>
        <translation>ホームディレクトリがありません: XDG_CONFIG_HOME は絶対パスではなく (%1)、HOME も設定されていません</translation>
    </message>
    <message>
        <source>%1 %2: %3, by the rule in force (%4 without it)</source>
        <extracomment>What the rule of --fix-fonts in force already does. %1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face other programs draw it in, by the rule; %4: the face they would draw it in without it.</extracomment>
        <translation>%1の %2: %3（有効な設定による。設定がなければ %4）</translation>
    </message>
    <message>
        <source>In force already: %1</source>
        <extracomment>--fix-fonts when its file holds the rules it would write: nothing is written. %1: the file.</extracomment>
        <translation>すでに有効です: %1</translation>
    </message>
    <message>
        <source>Programs started with no locale (none set, C or POSIX) are not reached: Pango gives their text no language, and each rule is for text of one language.</source>
        <extracomment>After the lines of --fix-fonts when it has rules for some languages: the programs those rules never reach, and why. Each rule tests the language of the text a program asks a face for, and Pango gives a program started with no locale no language for its text.</extracomment>
        <translation>ロケールなし（未設定、C または POSIX）で起動したプログラムには効きません: Pango はそのテキストに言語を与えず、各設定はひとつの言語のテキストに対するものだからです。</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Japanese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (Japanese)&quot;, &quot;Japanese sans-serif: ...&quot;.</extracomment>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (Korean)&quot;, &quot;Korean sans-serif: ...&quot;.</extracomment>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (Chinese)&quot;, &quot;Chinese sans-serif: ...&quot;.</extracomment>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (Simplified Chinese)&quot;, &quot;Simplified Chinese sans-serif: ...&quot;.</extracomment>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (Traditional Chinese)&quot;, &quot;Traditional Chinese sans-serif: ...&quot;.</extracomment>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Hong Kong Chinese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (Hong Kong Chinese)&quot;, &quot;Hong Kong Chinese sans-serif: ...&quot;.</extracomment>
        <translation>中国語（香港）</translation>
    </message>
    <message>
        <source>English</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on faces and on what other programs draw: &quot;Noto Sans CJK JP Regular (English)&quot;, &quot;English sans-serif: ...&quot;.</extracomment>
        <translation>英語</translation>
    </message>
    <message>
        <source>Singapore Chinese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on what other programs draw and in the font fix&apos;s: &quot;Singapore Chinese sans-serif: ...&quot;, told apart from China&apos;s Simplified Chinese, which fontconfig&apos;s rules may choose other faces for.</extracomment>
        <translation>中国語（シンガポール）</translation>
    </message>
    <message>
        <source>Macau Chinese</source>
        <extracomment>A language&apos;s name, in the report&apos;s lines on what other programs draw and in the font fix&apos;s: &quot;Macau Chinese sans-serif: ...&quot;, told apart from Hong Kong Chinese, which fontconfig&apos;s rules may choose other faces for.</extracomment>
        <translation>中国語（マカオ）</translation>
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
    <message>
        <source>in other forms: as drawn, and in a %1 face</source>
        <extracomment>Above characters drawn large in the window&apos;s picture, each twice: in the face other programs draw them in (named in red) and in a face made for the text&apos;s language. %1: that language, &quot;Japanese&quot;.</extracomment>
        <translation>異なる字形: 描画されたものと、%1用の書体のもの</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>no locale set</source>
        <extracomment>In place of a locale&apos;s name in the window&apos;s picture: none is set.
----------
Where a code page came from when no locale variable is set: fills &quot;from %2&quot; of the code page lines (&quot;code page 1252, from no locale set&quot;).</extracomment>
        <translation>ロケール未設定</translation>
    </message>
    <message>
        <source>the program&apos;s own choice</source>
        <extracomment>Where a code page came from when the program itself set it (its tests do): fills &quot;from %2&quot; of the code page lines.</extracomment>
        <translation>プログラムによる指定</translation>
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
            <numerusform>%1: グリフ %n 個: %2、ASCII %3 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face under a %3 locale; their forms may not be the %3 ones</source>
        <extracomment>%1: ideographs (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: the locale&apos;s language. The same ideographs take other forms in Japanese, Korean and each kind of Chinese.</extracomment>
        <translation>
            <numerusform>%3ロケールですが、%1 は%2用の書体で描画されています。字形が%3のものと異なる場合があります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face, not a %3 one</source>
        <extracomment>%1: Hangul or kana (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: their own language, Korean or Japanese.</extracomment>
        <translation>
            <numerusform>%1 は%3用ではなく%2用の書体で描画されています</numerusform>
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
            <numerusform>インストール済みのどのフォントにもない文字 %n 個: %1（%2）</numerusform>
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
        <translation>%1の %2: %1の文字を含む書体はインストールされていません</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the system&apos;s font rules choose for it.</extracomment>
        <translation>%1の %2: %3</translation>
    </message>
    <message>
        <source>%1 %2 text in other programs is drawn in %3, a %4 face; no installed face is made for %1</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family chosen for it; %4: the other language that family was made for.</extracomment>
        <translation>ほかのプログラムでは、%1の %2 のテキストは%4用の書体 %3 で描画されます。%1用の書体はインストールされていません</translation>
    </message>
    <message>
        <source>%1 %2 text in other programs is drawn in %3, a %4 face; installed %1 faces: %5</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family chosen for it; %4: the other language that family was made for; %5: the installed families made for the language %1.</extracomment>
        <translation>ほかのプログラムでは、%1の %2 のテキストは%4用の書体 %3 で描画されます。インストール済みの%1用の書体: %5</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;IPAGothic, VL Gothic&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>window system: none, scale %1</source>
        <extracomment>The report&apos;s third line, made with no display (Qt&apos;s offscreen platform). %1: device pixels per logical pixel (&quot;1&quot;, &quot;2&quot;).</extracomment>
        <translation>ウィンドウシステム: なし、拡大率 %1</translation>
    </message>
    <message>
        <source>window system: %1, scale %2</source>
        <extracomment>The report&apos;s third line. %1: X11 or Wayland; %2: device pixels per logical pixel.</extracomment>
        <translation>ウィンドウシステム: %1、拡大率 %2</translation>
    </message>
    <message>
        <source>locale: not set; code page %1, from %2; fonts for language %3</source>
        <extracomment>The heading of a locale&apos;s part of the report, when no locale variable is set. %1: the number of the ANSI code page (1252); %2: where it came from (&quot;no locale set&quot;); %3: the language fontconfig chooses fonts for, as it names it (&quot;en&quot;).</extracomment>
        <translation>ロケール: 未設定、コードページ %1（%2）、フォント選択の言語 %3</translation>
    </message>
    <message>
        <source>locale: %1; code page %2, from %3; fonts for language %4</source>
        <extracomment>The heading of a locale&apos;s part of the report. %1: a locale (&quot;ja_JP.UTF-8&quot;); %2: the number of its ANSI code page; %3: where that came from (&quot;LANG=ja_JP.UTF-8&quot;); %4: the language fontconfig chooses fonts for, as it names it (&quot;ja&quot;).</extracomment>
        <translation>ロケール: %1、コードページ %2（%3）、フォント選択の言語 %4</translation>
    </message>
    <message>
        <source>other programs (the system&apos;s font rules alone):</source>
        <extracomment>Heads the lines on what the system&apos;s font rules alone choose for the locale&apos;s language: what the user&apos;s other programs draw its text in.</extracomment>
        <translation>ほかのプログラム（システムのフォント設定のみで選んだ書体）:</translation>
    </message>
    <message>
        <source>%1 is in %2, a file no package owns</source>
        <extracomment>%1: a font family; %2: the font file it is in, which no installed package owns.</extracomment>
        <translation>%1 は、どのパッケージにも含まれないファイル %2 にあります</translation>
    </message>
    <message>
        <source>%1 comes from the package %2</source>
        <extracomment>%1: a font family; %2: the Debian package (or packages) its font file belongs to.</extracomment>
        <translation>%1 はパッケージ %2 で提供されています</translation>
    </message>
    <message>
        <source>%1 (your own rule)</source>
        <extracomment>%1: a font rules file of the user&apos;s own fontconfig configuration.</extracomment>
        <translation>%1（ユーザー独自の設定）</translation>
    </message>
    <message>
        <source>%1 (no package)</source>
        <extracomment>%1: a font rules file that no installed package owns.</extracomment>
        <translation>%1（どのパッケージにも含まれない）</translation>
    </message>
    <message>
        <source>%1 (package %2)</source>
        <extracomment>%1: a font rules file; %2: the package it belongs to.</extracomment>
        <translation>%1（パッケージ %2）</translation>
    </message>
    <message>
        <source>%1 puts %2 first</source>
        <extracomment>%1: a font rules file, with its package or owner in brackets; %2: a font family. Checked: without this file the language gets a face made for it.</extracomment>
        <translation>%1が %2 を優先させています</translation>
    </message>
    <message>
        <source>%1 and %2 together put %3 first</source>
        <extracomment>%1, %2: font rules files, each with its package or owner in brackets; %3: a font family. Checked: without both files (and not without either alone) the language gets a face made for it.</extracomment>
        <translation>%1と %2 の組み合わせで %3 が優先されています</translation>
    </message>
    <message>
        <source>that is your own rule: change or remove it there; %1 --fix-fonts leaves it as it is</source>
        <extracomment>Ends the lines on a choice made by the user&apos;s own font rules, named in the line before, which the program never overrides. %1: the program&apos;s name.</extracomment>
        <translation>これはユーザー独自の設定です。変更や削除はそのファイルで行ってください。%1 --fix-fonts はこの設定を変更しません</translation>
    </message>
    <message>
        <source>to give %1 text its own faces in other programs, run: %2 --fix-fonts</source>
        <extracomment>%1: a language. Ends the lines on a choice the program can put right with a rule of the user&apos;s own; %2: the program&apos;s name; the command stays as it is.</extracomment>
        <translation>ほかのプログラムで%1のテキストを%1用の書体で描画するには、次を実行してください: %2 --fix-fonts</translation>
    </message>
    <message>
        <source>%1: larger than %2 MiB, more than is read of a font configuration file</source>
        <extracomment>A font configuration file larger than the program reads. %1: the file; %2: the bound in MiB.</extracomment>
        <translation>%1: %2 MiB を超えており、フォント設定ファイルとして読み込む上限を超えています</translation>
    </message>
    <message>
        <source>%1: its elements nest deeper than %2, more than is read of a font configuration file</source>
        <extracomment>A font configuration file nested deeper than the program reads. %1: the file; %2: the bound.</extracomment>
        <translation>%1: 要素の入れ子が %2 段より深く、フォント設定ファイルとして読み込む上限を超えています</translation>
    </message>
    <message>
        <source>it declares entities</source>
        <extracomment>Why fontconfig skips a file of the user&apos;s: it declares entities (which fontconfig refuses).</extracomment>
        <translation>エンティティを宣言しています</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>Why fontconfig skips a file of the user&apos;s. %1: the line; %2: the XML parser&apos;s reason.</extracomment>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>%1: your own font configuration file cannot be read (%2); fontconfig skips it: correct or remove it</source>
        <extracomment>A font configuration file of the user&apos;s own that fontconfig cannot read and skips. %1: the file; %2: why.</extracomment>
        <translation>%1: ユーザー独自のフォント設定ファイルを読み込めません (%2)。fontconfig はこのファイルを読み飛ばします。修正するか削除してください</translation>
    </message>
    <message numerus="yes">
        <source>no rules file found that puts %1 first: the search of the %n file(s) whose rules name it or a face made for the language stopped at its bound before it tried each pair</source>
        <extracomment>%1: a font family. The search for the rules files that put it first (each left out alone, then each pair) stopped at its bound before it tried every set of the %n files whose rules name the face or a face made for the language.</extracomment>
        <translation>
            <numerusform>%1 を優先させる設定ファイルは見つかりませんでした: この書体またはこの言語用の書体を挙げている %n 個のファイルの検索は、すべての組み合わせを試す前に上限で打ち切りました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>of the %n rules file(s) that name %1 or a face made for the language, none alone or with one other puts %1 first: the rules do not single it out</source>
        <extracomment>%1: a font family. Leaving out any one of the %n rules files whose rules name the face or a face made for the language, or any two of them, does not give the language a face made for it: no file is to blame.</extracomment>
        <translation>
            <numerusform>%1 またはこの言語用の書体を挙げている %n 個の設定ファイルのどれも、単独でもほかの 1 つと組み合わせても %1 を優先させてはいません: 設定がこの書体を特に選んでいるわけではありません</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 script: %2</source>
        <extracomment>%1: a script&apos;s name as the Unicode standard has it, in English (&quot;Hangul&quot;, &quot;Han&quot;, &quot;Common&quot;); %2: the characters of it no installed font has, each by code point and Unicode name (&quot;U+D55C HANGUL SYLLABLE HAN&quot;), separated by &quot;, &quot; as translated.</extracomment>
        <translation>%1 スクリプトの文字: %2</translation>
    </message>
    <message>
        <source>text: your own, in place of the sample: %1</source>
        <extracomment>The report&apos;s line after the window system&apos;s, when the buttons carried the user&apos;s own text (--text, --text-file) instead of the program&apos;s sample. %1: that text.</extracomment>
        <translation>テキスト: サンプルの代わりに指定されたもの: %1</translation>
    </message>
    <message>
        <source>no face</source>
        <extracomment>What draws a stretch of a text that no installed face has characters for.</extracomment>
        <translation>書体なし</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>Quotes a run of a text (a part in one script, drawn in one face): &quot;“漢字”&quot;.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>One run of a text in the lines on what other programs draw it in: %1, its characters in quotes; %2, the face that draws them.</extracomment>
        <translation>%1は %2</translation>
    </message>
    <message>
        <source>the text in %1, run by run: %2</source>
        <extracomment>%1: a generic family (sans-serif, serif, monospace); %2: the runs of the text (each part in one script, drawn in one face) as a Pango program under the locale draws them, each &quot;“漢字” in Noto Sans CJK JP Regular (Japanese)&quot;, separated by semicolons.</extracomment>
        <translation>%1 で描画したテキストの書体（ランごと）: %2</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the runs of a text in the line on what other programs draw it in.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>the locale&apos;s language changes the face of %1: %2 here, %3 with no locale</source>
        <extracomment>Where the locale&apos;s language changes what draws a text: %1, a stretch of the text in quotes; %2, the face a Pango program under this locale draws it in; %3, the face one with no locale (C) draws it in.</extracomment>
        <translation>ロケールの言語によって%1の書体が変わります: このロケールでは %2、ロケール未設定では %3</translation>
    </message>
    <message>
        <source>these files together put %2 first: %1</source>
        <extracomment>%1: font rules files, each with its package or owner in brackets, separated by semicolons (a rule of the user&apos;s own and the system&apos;s files that name the same face); %2: a font family. Checked: without all of them the language gets a face made for it, without the user&apos;s alone or the system&apos;s alone it does not.</extracomment>
        <translation>次のファイルの組み合わせで %2 が優先されています: %1</translation>
    </message>
    <message>
        <source>%1 includes %2, which is no file but a device or a FIFO: fontconfig would read it without end; correct or remove it</source>
        <extracomment>A file of the user&apos;s font configuration includes what is not a file (a device such as /dev/zero, a FIFO), which fontconfig would read without end. %1: the including file; %2: what it includes.</extracomment>
        <translation>%1 が %2 を読み込んでいますが、これはファイルではなくデバイスか FIFO です。fontconfig はこれを終わりなく読み続けます。修正するか削除してください</translation>
    </message>
    <message>
        <source>%1 is more than %2 includes down from your own font configuration, deeper than fontconfig reads without crashing; correct or remove it</source>
        <extracomment>A chain of includes in the user&apos;s font configuration deeper than fontconfig takes (it runs out of stack). %1: the file that includes the one too deep; %2: the bound.</extracomment>
        <translation>%1 は自分のフォント設定から %2 段を超えて読み込まれた先にあり、fontconfig がクラッシュせずに読める深さを超えています。修正するか削除してください</translation>
    </message>
    <message>
        <source>%1 is %2 text drawn in %3, a %4 face: %5 in %4 forms</source>
        <extracomment>%1: a run of a text in quotes; %2: the language Pango gives it; %3: the face that draws it; %4: the other language that face was made for; %5: the run&apos;s characters whose forms there are those of %4, not of %2, separated by spaces.</extracomment>
        <translation>%1は%2のテキストですが、%4用の書体 %3 で描画されます: %5 は%4の字形</translation>
    </message>
    <message>
        <source>%1 is %2 text drawn in %3, a %4 face: %5 in %4 forms; %6 the same</source>
        <extracomment>As &quot;%1 is %2 text drawn in %3, a %4 face: %5 in %4 forms&quot;; %6: the run&apos;s characters whose forms are the same in both languages.</extracomment>
        <translation>%1は%2のテキストですが、%4用の書体 %3 で描画されます: %5 は%4の字形、%6 は同じ字形</translation>
    </message>
    <message>
        <source>forms: %1 in %2 forms</source>
        <extracomment>Of a language&apos;s text drawn in a face made for another language: %1, its characters (separated by spaces) whose forms there are those of that language, %2.</extracomment>
        <translation>字形: %1 は%2の字形</translation>
    </message>
    <message>
        <source>forms: %1 in %2 forms; %3 the same</source>
        <extracomment>As &quot;forms: %1 in %2 forms&quot;; %3: the characters whose forms are the same in both languages.</extracomment>
        <translation>字形: %1 は%2の字形、%3 は同じ字形</translation>
    </message>
    <message>
        <source>judged by script: no installed font has faces of both languages to compare; ideographs are taken to differ, kana, Hangul and bopomofo not</source>
        <extracomment>Under a line that says which characters take another language&apos;s forms, where no installed font has faces for both languages to compare their glyphs: the judgement is a guess by script.</extracomment>
        <translation>文字種による判定: 両方の言語の書体を持つフォントがインストールされておらず比較できないため、漢字は字形が異なるとみなし、仮名・ハングル・注音字母は同じとみなします</translation>
    </message>
    <message>
        <source>your own rule in %1 puts %2 first: change or remove it there; %3 --fix-fonts leaves it as it is</source>
        <extracomment>What --fix-fonts does for text drawn in a face the user&apos;s own font rules put first, which the program never overrides. %1: those rules files; %2: the face; %3: the program&apos;s name.</extracomment>
        <translation>%1 にあるユーザー独自の設定が %2 を優先させています。変更や削除はそのファイルで行ってください。%3 --fix-fonts はこの設定を変更しません</translation>
    </message>
    <message>
        <source>%1 --fix-fonts cannot mend it: no installed face is made for %2; the package %3 brings some</source>
        <extracomment>What --fix-fonts does for text drawn in a face made for another language, where no face made for its own is installed. %1: the program&apos;s name; %2: the language; %3: a Debian package of fonts.</extracomment>
        <translation>%1 --fix-fonts では直せません: %2用の書体がインストールされていません。パッケージ %3 で入手できます</translation>
    </message>
    <message>
        <source>%1 --fix-fonts cannot mend it: other rules outrank a rule of yours preferring %2; to mend it, change the rules that put %3 first</source>
        <extracomment>What --fix-fonts does where the rules of the system outrank any rule of the user&apos;s. %1: the program&apos;s name; %2: the face made for the language a rule of the user&apos;s would prefer; %3: the face made for another language that draws the text.</extracomment>
        <translation>%1 --fix-fonts では直せません: %2 を優先するユーザーの設定より、ほかの設定が優先されます。直すには、%3 を優先させている設定を変更してください</translation>
    </message>
    <message>
        <source>%1 --fix-fonts cannot mend it: the name of %2 holds control characters, which no font rule can hold; another face made for %3 would do (the package %4 brings some)</source>
        <extracomment>What --fix-fonts does where the face made for the language has a name no font rule can hold. %1: the program&apos;s name; %2: that face (control characters shown as a backslash, x and two hexadecimal digits); %3: the language; %4: a Debian package.</extracomment>
        <translation>%1 --fix-fonts では直せません: %2 の名前には制御文字が含まれており、フォントの設定には書けません。ほかの%3用の書体なら使えます（パッケージ %4 で入手できます）</translation>
    </message>
    <message>
        <source>%1 --fix-fonts cannot mend it: other programs would not read its rule; %1 --fix-fonts --dry-run says why</source>
        <extracomment>What --fix-fonts does where the system&apos;s font configuration does not read the user&apos;s rules. %1: the program&apos;s name; the commands stay as they are.</extracomment>
        <translation>%1 --fix-fonts では直せません: ほかのプログラムはその設定を読み込みません。理由は %1 --fix-fonts --dry-run で確認できます</translation>
    </message>
    <message>
        <source>%1 --fix-fonts leaves it, as it judges only its own sample, which is drawn in %2 forms there; a rule of your own preferring a %2 face would mend it</source>
        <extracomment>What --fix-fonts does for text it does not find drawn in another language&apos;s forms: it judges the program&apos;s own sample, whose characters take the language&apos;s forms there (a user&apos;s text may have others that do not). %1: the program&apos;s name; %2: the language.</extracomment>
        <translation>%1 --fix-fonts はこれを変更しません。判断に使うのは自身のサンプルだけで、それはここでは%2の字形で描画されるからです。%2用の書体を優先するユーザー独自の設定を書けば直せます</translation>
    </message>
    <message>
        <source>%1 --fix-fonts cannot run here; %1 --fix-fonts --dry-run says why</source>
        <extracomment>What --fix-fonts does where it cannot run (no home directory, a file of its name it did not write). %1: the program&apos;s name; the commands stay as they are.</extracomment>
        <translation>ここでは %1 --fix-fonts を実行できません。理由は %1 --fix-fonts --dry-run で確認できます</translation>
    </message>
    <message numerus="yes">
        <source>%1 script: no installed face; %2 would cover it</source>
        <extracomment>%1: a script&apos;s name as the Unicode standard has it, in English (&quot;Thai&quot;, &quot;Hangul&quot;), some of whose characters no installed font has; %2: the Debian package, or packages (their number chooses the form, separated by &quot;, &quot;), that the system&apos;s software catalogue says cover a language written in it.</extracomment>
        <translation>
            <numerusform>%1 スクリプト: インストールされた書体がありません。対応するパッケージ: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: no installed face; %2 would cover it</source>
        <extracomment>%1: a language no installed face supports; %2: the Debian package, or packages (their number chooses the form, separated by &quot;, &quot;), that the system&apos;s software catalogue says cover it.</extracomment>
        <translation>
            <numerusform>%1: インストールされた書体がありません。対応するパッケージ: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Text</name>
    <message>
        <source>%1: %2</source>
        <extracomment>%1: the file of --text-file, or &quot;standard input&quot;; %2: what is wrong with it or its text.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <extracomment>The user&apos;s text (--text, --text-file) has no character.</extracomment>
        <translation>テキストが空です</translation>
    </message>
    <message>
        <source>the text is not UTF-8: byte offset %1 (0x%2) begins no character</source>
        <extracomment>%1: the byte offset, counted from 0; %2: the byte there, two hexadecimal digits.</extracomment>
        <translation>テキストが UTF-8 ではありません: バイトオフセット %1（0x%2）から始まる文字はありません</translation>
    </message>
    <message>
        <source>the text is longer than %1 characters: the next one begins at byte offset %2</source>
        <extracomment>%1: the most characters a text may have; %2: the byte offset where the one after them begins, counted from 0.</extracomment>
        <translation>テキストが %1 文字を超えています: %1 文字目の次の文字はバイトオフセット %2 から始まります</translation>
    </message>
    <message>
        <source>larger than %1 bytes, more than a text of %2 characters takes</source>
        <extracomment>%1: the most bytes read; %2: the most characters a text may have.</extracomment>
        <translation>%1 バイトを超えています。%2 文字のテキストがこれより大きくなることはありません</translation>
    </message>
    <message>
        <source>the text holds U+FEFF at byte offset %1, a byte order mark, not a character (U+2060 joins words)</source>
        <extracomment>A text (--text, or --text-file after the one byte order mark a file may begin with) that holds U+FEFF, which Qt takes for a byte order mark and drops where it begins a string (a run of the text may begin with it). U+2060 WORD JOINER does what U+FEFF once did inside a text. %1: its byte offset, counted from 0.</extracomment>
        <translation>テキストのバイトオフセット %1 に U+FEFF があります。これは文字ではなくバイトオーダーマークです (語をつなぐには U+2060 を使います)</translation>
    </message>
    <message>
        <source>the text must be one line without control characters: %1 at byte offset %2</source>
        <extracomment>The user&apos;s text is one line: control characters (tab, line breaks, DEL...) and line separators are refused. %1: the character, &quot;U+0009&quot;; %2: its byte offset, counted from 0.</extracomment>
        <translation>テキストは制御文字を含まない 1 行でなければなりません: バイトオフセット %2 に %1 があります</translation>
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
        <source>Fix Fonts for Other Programs…</source>
        <extracomment>The item of each button&apos;s context menu that writes the font rule of --fix-fonts.</extracomment>
        <translation>ほかのプログラムのフォントを修正…</translation>
    </message>
    <message>
        <source>Undo Font Fix…</source>
        <extracomment>The item of each button&apos;s context menu that removes that rule.</extracomment>
        <translation>フォントの修正を元に戻す…</translation>
    </message>
    <message>
        <source>Fix Fonts for Other Programs</source>
        <extracomment>The title of the window&apos;s confirmation and result boxes of the font fix.</extracomment>
        <translation>ほかのプログラムのフォントを修正</translation>
    </message>
    <message>
        <source>Other programs would draw text as follows:

%1

A rule of your own goes to %2. Write it?</source>
        <extracomment>The question before the window writes the font rule. %1: what changes, a line per language and generic family (&quot;Japanese sans-serif: A → B&quot;); %2: the file.</extracomment>
        <translation>ほかのプログラムでは、テキストが次の書体で描画されるようになります:

%1

ユーザー独自の設定を %2 に書き込みます。よろしいですか？</translation>
    </message>
    <message>
        <source>Undo Font Fix</source>
        <extracomment>The title of the window&apos;s confirmation and result boxes of undoing the font fix.</extracomment>
        <translation>フォントの修正を元に戻す</translation>
    </message>
    <message>
        <source>Remove %1, the rule written to fix fonts for other programs?</source>
        <extracomment>The question before the window removes its font rule. %1: the file.</extracomment>
        <translation>ほかのプログラムのフォントを修正するために書き込んだ設定 %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>The item of each button&apos;s context menu that copies a picture of the window, with what draws each line, as an image.</extracomment>
        <translation>画像をコピー</translation>
    </message>
</context>
</TS>
