<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Command</name>
    <message>
        <source>Show one multilingual sample on six buttons, each caption labelled with the
button&apos;s class and font; or, with --report, print what draws each caption.</source>
        <translation>在六個按鈕上顯示同一段多語言範例文字，每個標題都註明按鈕的類別與字型；
或者使用 --report 輸出每個標題由什麼繪製。</translation>
    </message>
    <message>
        <source>Without options the window opens, and other arguments make no difference.</source>
        <translation>不帶選項時開啟視窗，其他引數不起任何作用。</translation>
    </message>
    <message>
        <source>Exit status of --report:
  0  every character of every caption has an installed font,
  1  some character has none,
  2  usage error, or the report could not be made.</source>
        <translation>--report 的結束狀態：
  0  每個標題的每個字元都有已安裝的字型；
  1  有字元沒有字型；
  2  用法錯誤，或無法產生報告。</translation>
    </message>
    <message>
        <source>See %1(1) for the report&apos;s fields.</source>
        <extracomment>%1: the program&apos;s name; %1(1) is its manual page.</extracomment>
        <translation>報告的各欄位請見 %1(1)。</translation>
    </message>
    <message>
        <source>the window was never shown, so there is nothing to report</source>
        <translation>視窗從未顯示，因此沒有可報告的內容</translation>
    </message>
    <message>
        <source>no report under %1</source>
        <extracomment>%1: a locale name, &quot;ja_JP.UTF-8&quot;.</extracomment>
        <translation>沒有 %1 下的報告</translation>
    </message>
    <message>
        <source>cannot start a process: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>無法啟動處理程序：%1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a locale name (such as ja_JP.UTF-8, or all)</source>
        <extracomment>%1: what was given as a locale name.</extracomment>
        <translation>「%1」不是地區設定名稱（例如 ja_JP.UTF-8 或 all）</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <extracomment>%1: an option, &quot;--locale&quot;.</extracomment>
        <translation>選項「%1」需要一個值</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1: an option, &quot;--jsno&quot;.</extracomment>
        <translation>未知的選項「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1: an argument that is no option.</extracomment>
        <translation>非預期的引數「%1」</translation>
    </message>
    <message>
        <source>%1 goes with --report</source>
        <extracomment>%1: an option, --json, --compare or --locale, given without --report.</extracomment>
        <translation>%1 須與 --report 一起使用</translation>
    </message>
    <message>
        <source>%1: %2; see &apos;%1 --help&apos;</source>
        <extracomment>%1: the program&apos;s name; %2: what is wrong with its command line.</extracomment>
        <translation>%1: %2；請參閱「%1 --help」</translation>
    </message>
    <message>
        <source>Usage: %1
  or:  %1 --report [--json] [--locale NAME]...
  or:  %1 --report [--json] --compare FILE</source>
        <extracomment>%1: the program&apos;s name. The options and their forms stay as they are.</extracomment>
        <translation>用法：%1
  或：  %1 --report [--json] [--locale 名稱]...
  或：  %1 --report [--json] --compare 檔案</translation>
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
        <translation>      --report       輸出視窗的報告並結束：對每個按鈕，列出它要求的字型
                       及替代它的字型、繪製其標題的字型及所繪字元、任何
                       已安裝字型都沒有的字元；不需要圖形顯示
      --locale 名稱  以地區設定「名稱」（如 ja_JP.UTF-8）而非目前的地區
                       設定報告；可多次指定；「all」表示 en_US、ja_JP、
                       ko_KR、zh_CN 與 zh_TW
      --compare 檔案 依「檔案」（先前以 --report --json 寫出的報告，「-」
                       表示標準輸入）中的地區設定重新產生報告，並輸出差異
      --json         以單一 JSON 文件輸出報告或差異
      --help         顯示此說明並結束
      --version      輸出版本資訊並結束</translation>
    </message>
    <message>
        <source>With --compare: 0 when nothing differs, 1 when something does, 2 for trouble
(FILE unreadable or not a report, or the report could not be made).</source>
        <translation>使用 --compare 時：沒有差異為 0，有差異為 1，發生問題為 2
（檔案無法讀取或不是報告，或無法產生報告）。</translation>
    </message>
    <message>
        <source>no report under %1: %2</source>
        <extracomment>%1: a locale name, &quot;ja_JP.UTF-8&quot;; %2: what is wrong with the report its process wrote.</extracomment>
        <translation>沒有 %1 下的報告：%2</translation>
    </message>
    <message>
        <source>standard input</source>
        <extracomment>Where --compare - reads the earlier report from.</extracomment>
        <translation>標準輸入</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <extracomment>%1: an option, &quot;--compare&quot;.
----------
%1: an option, &quot;--picture&quot;.</extracomment>
        <translation>選項「%1」需要一個檔案名稱</translation>
    </message>
    <message>
        <source>--locale does not go with --compare, which reports under the file&apos;s locales</source>
        <translation>--locale 不能與 --compare 一起使用，--compare 依檔案中的地區設定報告</translation>
    </message>
    <message numerus="yes">
        <source>more than %n locale(s)</source>
        <extracomment>%n: how many locales one report may be made under at most.</extracomment>
        <translation>
            <numerusform>地區設定超過 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>  or:  %1 --picture FILE [--locale NAME]... [--theme light|dark|both]</source>
        <extracomment>%1: the program&apos;s name. The options and their forms stay as they are.</extracomment>
        <translation>  或：  %1 --picture 檔案 [--locale 名稱]... [--theme light|dark|both]</translation>
    </message>
    <message>
        <source>      --picture FILE draw the window under each locale (as with --locale; the
                       current one without) into one PNG, FILE (&apos;-&apos;: standard
                       output): each window with what draws each line and how
                       other programs draw the sample; needs no display
      --theme THEME  draw it in the desktop&apos;s light colours, dark ones, or
                       both (light, dark or both; default: light)</source>
        <extracomment>The options and their values stay as they are; their descriptions begin in the same column as those of the other options.</extracomment>
        <translation>      --picture 檔案 將各地區設定（同 --locale；未指定時為目前的地區設定）下的
                       視窗繪製到一個 PNG「檔案」（「-」表示標準輸出）中：每個
                       視窗附上繪製每一行的字型，以及其他程式繪製範例文字所用
                       的字型；不需要圖形顯示
      --theme 主題   以桌面的淺色、深色或兩者繪製（light、dark 或 both；
                       預設為 light）</translation>
    </message>
    <message>
        <source>--picture exits as --report does, and with 2 when FILE cannot be written.</source>
        <extracomment>A line of --help, after the exit statuses of --report and --compare.</extracomment>
        <translation>--picture 的結束狀態與 --report 相同；無法寫入「檔案」時也為 2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a theme (light, dark or both)</source>
        <extracomment>%1: what was given as a theme. light, dark and both stay as they are.</extracomment>
        <translation>「%1」不是主題（應為 light、dark 或 both）</translation>
    </message>
    <message>
        <source>%1 does not go with --picture</source>
        <extracomment>%1: an option, --report, --json or --compare, given with --picture.</extracomment>
        <translation>%1 不能與 --picture 一起使用</translation>
    </message>
    <message>
        <source>%1 goes with --picture</source>
        <extracomment>%1: an option, &quot;--theme&quot;, given without --picture.</extracomment>
        <translation>%1 須與 --picture 一起使用</translation>
    </message>
    <message>
        <source>what it sent back is cut short or damaged</source>
        <extracomment>Why what a process making the window under a locale sent back cannot be read.</extracomment>
        <translation>傳回的資料不完整或已損毀</translation>
    </message>
    <message>
        <source>cannot write the picture to standard output: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>無法將圖片寫入標準輸出：%1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1: the file --picture was to write; %2: the reason.</extracomment>
        <translation>無法寫入 %1：%2</translation>
    </message>
</context>
<context>
    <name>Compare</name>
    <message>
        <source>program</source>
        <extracomment>What the earlier report and this one were made with, not counted as differences.</extracomment>
        <translation>程式</translation>
    </message>
    <message>
        <source>version</source>
        <extracomment>The program&apos;s version, not counted as a difference.</extracomment>
        <translation>版本</translation>
    </message>
    <message>
        <source>window system</source>
        <extracomment>X11, Wayland or none, not counted as a difference.</extracomment>
        <translation>視窗系統</translation>
    </message>
    <message>
        <source>scale</source>
        <extracomment>Device pixels per logical pixel, not counted as a difference.</extracomment>
        <translation>縮放比例</translation>
    </message>
    <message>
        <source>not set</source>
        <extracomment>The locale of a report made without one.</extracomment>
        <translation>未設定</translation>
    </message>
    <message>
        <source>locale %1: only in the earlier report</source>
        <extracomment>%1: a locale (&quot;ja_JP.UTF-8&quot;) the earlier report has and this one does not.</extracomment>
        <translation>地區設定 %1：僅見於先前的報告</translation>
    </message>
    <message>
        <source>locale %1: only in this report</source>
        <extracomment>%1: a locale this report has and the earlier one does not.</extracomment>
        <translation>地區設定 %1：僅見於本報告</translation>
    </message>
    <message>
        <source>locale %1:</source>
        <extracomment>Heads what differs under a locale; %1: the locale (&quot;ja_JP.UTF-8&quot;).</extracomment>
        <translation>地區設定 %1：</translation>
    </message>
    <message>
        <source>%1: %2: only in the earlier report</source>
        <extracomment>%1: a button&apos;s name; %2: its caption. The earlier report has the button, this one not.</extracomment>
        <translation>%1: %2：僅見於先前的報告</translation>
    </message>
    <message>
        <source>%1: %2: only in this report</source>
        <extracomment>%1: a button&apos;s name; %2: its caption. This report has the button, the earlier one not.</extracomment>
        <translation>%1: %2：僅見於本報告</translation>
    </message>
    <message>
        <source>none</source>
        <comment>faces</comment>
        <extracomment>The faces that draw a caption: none at all.</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>%1: characters of a caption, separated by spaces; %2: the face that drew them in the earlier report; %3: the face that draws them now.</extracomment>
        <translation>%1：從 %2 改為 %3</translation>
    </message>
    <message>
        <source>none</source>
        <comment>stand-in</comment>
        <extracomment>No installed face stands in for a font that is not installed.</extracomment>
        <translation>無</translation>
    </message>
    <message>
        <source>none, the caption is Unicode</source>
        <extracomment>The narrow button&apos;s caption went through no code page.</extracomment>
        <translation>無（標題為 Unicode）</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n character(s) it could not hold</source>
        <extracomment>%1: the number of a code page (932); %n: the characters of the caption it could not hold.</extracomment>
        <translation>
            <numerusform>%1，無法表示的字元 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>not in the report</source>
        <extracomment>What the system&apos;s font rules chose for a language in a report that did not say.</extracomment>
        <translation>報告中沒有</translation>
    </message>
    <message>
        <source>no face</source>
        <extracomment>The system&apos;s font rules chose no face for a language.</extracomment>
        <translation>無字型</translation>
    </message>
    <message>
        <source>%1 %2, made for another language</source>
        <extracomment>%1: a family; %2: its style; made for a language other than the one it was chosen for.</extracomment>
        <translation>%1 %2（其他語言的字型）</translation>
    </message>
    <message>
        <source>%1 %2, made for %3</source>
        <extracomment>%1: a family; %2: its style; %3: the other language it was made for.</extracomment>
        <translation>%1 %2（%3字型）</translation>
    </message>
    <message>
        <source>caption: %1 → %2</source>
        <extracomment>%1: a button&apos;s caption in the earlier report; %2: its caption now.</extracomment>
        <translation>標題：%1 → %2</translation>
    </message>
    <message>
        <source>%1 is installed now</source>
        <translation>%1 現已安裝</translation>
    </message>
    <message>
        <source>%1 is not installed any more</source>
        <translation>%1 已不再安裝</translation>
    </message>
    <message>
        <source>stand-in for %1: %2 → %3</source>
        <extracomment>%1: the font a button asks for; %2: the face that stood in for it; %3: the one that does now.</extracomment>
        <translation>%1 的替代字型：%2 → %3</translation>
    </message>
    <message>
        <source>faces: %1 → %2</source>
        <extracomment>%1: the faces that drew a caption, in order; %2: the faces that draw it now.</extracomment>
        <translation>字型：%1 → %2</translation>
    </message>
    <message>
        <source>newly missing: %1 (%2)</source>
        <extracomment>%1: characters no installed font has now, separated by spaces; %2: their code points.</extracomment>
        <translation>新近沒有任何字型包含的字元：%1（%2）</translation>
    </message>
    <message>
        <source>newly found: %1</source>
        <extracomment>%1: characters no installed font had, separated by spaces: now one has them.</extracomment>
        <translation>新近找到字型的字元：%1</translation>
    </message>
    <message>
        <source>note gone: %1</source>
        <extracomment>%1: a note on the language of a face the earlier report made and this one does not.</extracomment>
        <translation>不再出現的說明：%1</translation>
    </message>
    <message>
        <source>new note: %1</source>
        <extracomment>%1: a note on the language of a face this report makes and the earlier one did not.</extracomment>
        <translation>新出現的說明：%1</translation>
    </message>
    <message>
        <source>code page: %1 → %2</source>
        <extracomment>%1: the code page of the narrow button&apos;s caption before; %2: now.</extracomment>
        <translation>字碼頁：%1 → %2</translation>
    </message>
    <message>
        <source>fonts for language: %1 → %2</source>
        <extracomment>%1: the language fonts were chosen for, as fontconfig names it (&quot;ja&quot;); %2: the one now.</extracomment>
        <translation>字型語言：%1 → %2</translation>
    </message>
    <message>
        <source>other programs, %1 %2: %3 → %4</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the system&apos;s font rules chose for it in the earlier report; %4: the one they choose now.</extracomment>
        <translation>其他程式中的%1 %2：%3 → %4</translation>
    </message>
    <message>
        <source>not counted as differences:</source>
        <extracomment>Heads what the two reports were made with, which differs without counting.</extracomment>
        <translation>不計為差異的項目：</translation>
    </message>
    <message>
        <source>no differences; locales compared: %1</source>
        <extracomment>%1: the locales compared (&quot;ja_JP.UTF-8, ko_KR.UTF-8&quot;).</extracomment>
        <translation>沒有差異；比較過的地區設定：%1</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>未設定 DISPLAY</translation>
    </message>
    <message>
        <source>no X server at %1</source>
        <extracomment>%1: the X display asked for, &quot;:0&quot;.</extracomment>
        <translation>%1 上沒有 X 伺服器</translation>
    </message>
    <message>
        <source>WAYLAND_SOCKET %1 is no open connection</source>
        <extracomment>%1: the value of WAYLAND_SOCKET, meant to be a file descriptor.</extracomment>
        <translation>WAYLAND_SOCKET 的值 %1 不是已開啟的連線</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set for the Wayland display %1</source>
        <extracomment>%1: the name of the Wayland display, &quot;wayland-0&quot;.</extracomment>
        <translation>未為 Wayland 顯示 %1 設定 XDG_RUNTIME_DIR</translation>
    </message>
    <message>
        <source>the Wayland socket path is too long: %1</source>
        <extracomment>%1: the path of the Wayland display&apos;s socket.</extracomment>
        <translation>Wayland 通訊端路徑過長：%1</translation>
    </message>
    <message>
        <source>cannot create a socket: %1</source>
        <extracomment>%1: the system&apos;s reason.</extracomment>
        <translation>無法建立通訊端：%1</translation>
    </message>
    <message>
        <source>no Wayland compositor at %1</source>
        <extracomment>%1: the path of the Wayland display&apos;s socket.</extracomment>
        <translation>%1 上沒有 Wayland 合成器</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Separates the reasons why each display tried cannot be reached.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>cannot open the display: %1</source>
        <extracomment>%1: why each display tried cannot be reached.</extracomment>
        <translation>無法開啟顯示：%1</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Hong Kong Chinese</source>
        <translation>中文（香港）</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英文</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>%1 · code page %2</source>
        <extracomment>The heading of a locale&apos;s part of the window&apos;s picture. %1: a locale name, &quot;ja_JP.UTF-8&quot;; %2: the number of the ANSI code page of its standard button, &quot;932&quot;.</extracomment>
        <translation>%1 · 字碼頁 %2</translation>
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
        <translation>無地區設定</translation>
    </message>
    <message>
        <source>the program&apos;s own choice</source>
        <translation>由程式自行指定</translation>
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
            <numerusform>%1：%n 個字形，全部為 ASCII</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s): %2</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption; %2: the characters they draw, none of them ASCII, separated by spaces.</extracomment>
        <translation>
            <numerusform>%1：%n 個字形：%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n glyph(s): %2 and %3 ASCII</source>
        <extracomment>%1: a face; %n: the glyphs it draws of a caption; %2: the characters outside ASCII they draw, separated by spaces; %3: how many of the glyphs are of ASCII characters.</extracomment>
        <translation>
            <numerusform>%1：%n 個字形：%2 及 %3 個 ASCII 字元</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face under a %3 locale; their forms may not be the %3 ones</source>
        <extracomment>%1: ideographs (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: the locale&apos;s language. The same ideographs take other forms in Japanese, Korean and each kind of Chinese.</extracomment>
        <translation>
            <numerusform>%1 在%3地區設定下以%2字型繪製，其字形可能不是%3的字形</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are drawn in a %2 face, not a %3 one</source>
        <extracomment>%1: Hangul or kana (their number chooses the form), separated by spaces; %2: the language the face that draws them was made for; %3: their own language, Korean or Japanese.</extracomment>
        <translation>
            <numerusform>%1 以%2字型而非%3字型繪製</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is installed</source>
        <extracomment>%1: the font a button asks for.</extracomment>
        <translation>%1 已安裝</translation>
    </message>
    <message>
        <source>%1 is not installed, and no installed font stands in for it</source>
        <extracomment>%1: the font a button asks for.</extracomment>
        <translation>%1 未安裝，也沒有可替代它的已安裝字型</translation>
    </message>
    <message>
        <source>%1 is not installed; %2 stands in for it</source>
        <extracomment>%1: the font a button asks for; %2: the installed face drawn in its place.</extracomment>
        <translation>%1 未安裝，以 %2 替代</translation>
    </message>
    <message numerus="yes">
        <source>no installed font has %n character(s): %1 (%2)</source>
        <extracomment>%n: how many characters of a caption no installed font has; %1: those characters, separated by spaces (shown as boxes); %2: their code points, &quot;U+6F22 U+5B57&quot;.</extracomment>
        <translation>
            <numerusform>任何已安裝字型都沒有的字元 %n 個：%1（%2）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>code page %1, from %2; %n character(s) it could not hold</source>
        <extracomment>%1: the number of a code page (932); %2: where it came from, &quot;LANG=ja_JP.UTF-8&quot; or &quot;no locale set&quot;; %n: the characters of the caption it could not hold (each shown as &apos;?&apos;).</extracomment>
        <translation>
            <numerusform>字碼頁 %1（%2），無法表示的字元 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2: no installed face has its characters</source>
        <extracomment>%1: a language; %2: a generic family as fontconfig names it: sans-serif, serif or monospace.</extracomment>
        <translation>%1 %2：沒有已安裝的字型包含這些字元</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the face the system&apos;s font rules choose for it.</extracomment>
        <translation>%1 %2：%3</translation>
    </message>
    <message>
        <source>%1 %2 text in other programs is drawn in %3, a %4 face; no installed face is made for %1</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family chosen for it; %4: the other language that family was made for.</extracomment>
        <translation>其他程式中的%1 %2 文字以 %3（%4字型）繪製；沒有為%1設計的已安裝字型</translation>
    </message>
    <message>
        <source>%1 %2 text in other programs is drawn in %3, a %4 face; installed %1 faces: %5</source>
        <extracomment>%1: a language; %2: a generic family (sans-serif, serif, monospace); %3: the family chosen for it; %4: the other language that family was made for; %5: the installed families made for the language %1.</extracomment>
        <translation>其他程式中的%1 %2 文字以 %3（%4字型）繪製；已安裝的%1字型：%5</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;IPAGothic, VL Gothic&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>window system: none, scale %1</source>
        <translation>視窗系統：無，縮放比例 %1</translation>
    </message>
    <message>
        <source>window system: %1, scale %2</source>
        <translation>視窗系統：%1，縮放比例 %2</translation>
    </message>
    <message>
        <source>locale: not set; code page %1, from %2; fonts for language %3</source>
        <translation>地區設定：未設定；字碼頁 %1（%2）；字型語言 %3</translation>
    </message>
    <message>
        <source>locale: %1; code page %2, from %3; fonts for language %4</source>
        <translation>地區設定：%1；字碼頁 %2（%3）；字型語言 %4</translation>
    </message>
    <message>
        <source>other programs (the system&apos;s font rules alone):</source>
        <extracomment>Heads the lines on what the system&apos;s font rules alone choose for the locale&apos;s language: what the user&apos;s other programs draw its text in.</extracomment>
        <translation>其他程式（僅依系統的字型規則）：</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Copy report</source>
        <extracomment>The item of each button&apos;s context menu that copies the whole window&apos;s report.</extracomment>
        <translation>複製報告</translation>
    </message>
    <message>
        <source>Copy picture</source>
        <extracomment>The item of each button&apos;s context menu that copies a picture of the window, with what draws each line, as an image.</extracomment>
        <translation>複製圖片</translation>
    </message>
</context>
</TS>
