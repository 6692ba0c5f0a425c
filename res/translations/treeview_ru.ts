<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Terminal</name>
    <message>
        <source> or </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Usage: treeview [OPTION...] [KEY...]
Build a binary search tree of unsigned 32-bit keys by hand and watch it drawn.

Each KEY (a decimal number from 0 to 4294967295) is added in order, as if it had been
typed and added in the window.

</source>
        <translation>Использование: treeview [ПАРАМЕТР...] [КЛЮЧ...]
Строит вручную двоичное дерево поиска из 32-битных ключей без знака и рисует его.

Каждый КЛЮЧ (десятичное число от 0 до 4294967295) добавляется по порядку, как если бы
его ввели и добавили в окне.

</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -style NAME and -platform NAME, are accepted too.

Exit status:
</source>
        <translation>
Принимаются и собственные параметры Qt, например -style ИМЯ и -platform ИМЯ.

Код завершения:
</translation>
    </message>
    <message>
        <source>
Examples:
</source>
        <translation>
Примеры:
</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>ПАРАМЕТРЫ</translation>
    </message>
    <message>
        <source>.PP
Qt&apos;s own options, such as
.B \-style
.I name
and
.B \-platform
.IR name ,
are accepted as well.
</source>
        <translation>.PP
Принимаются и собственные параметры Qt, например
.B \-style
.I имя
и
.B \-platform
.IR имя .
</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <translation>КОД ЗАВЕРШЕНИЯ</translation>
    </message>
    <message>
        <source>EXAMPLES</source>
        <translation>ПРИМЕРЫ</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>not a key: %1 (line %2 of %3, key %4)</source>
        <translation>не ключ: %1 (строка %2 в %3, ключ %4)</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot open the keys file %1: %2</source>
        <translation>не удаётся открыть файл ключей %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot read the keys file %1: %2</source>
        <translation>не удаётся прочитать файл ключей %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>не удаётся прочитать %1</translation>
    </message>
    <message>
        <source>there is no display to show the window on (DISPLAY is not set); --export FILE writes the picture without one</source>
        <translation>нет дисплея, на котором показать окно (DISPLAY не задан); --export ФАЙЛ записывает рисунок и без него</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>there is no picture to write</source>
        <translation>нет рисунка для записи</translation>
    </message>
    <message>
        <source>the picture is too large for PNG (%1 pixels, at most %2 a side and %3 GiB in all); write it as SVG</source>
        <translation>рисунок слишком велик для PNG (%1 точек, а можно не больше %2 по каждой стороне и %3 ГиБ всего); запишите его как SVG</translation>
    </message>
    <message>
        <source>not enough memory for the picture</source>
        <translation>не хватает памяти для рисунка</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>это сокет</translation>
    </message>
    <message>
        <source>it is a block device</source>
        <translation>это блочное устройство</translation>
    </message>
    <message>
        <source>it is a link that leads to no file</source>
        <translation>это ссылка, которая никуда не ведёт</translation>
    </message>
    <message>
        <source>it is a link of another user&apos;s in a shared sticky folder, which is not followed</source>
        <translation>это ссылка другого пользователя в общей папке с битом sticky; по ней не переходят</translation>
    </message>
    <message>
        <source>too many levels of links</source>
        <translation>слишком много уровней ссылок</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>не удаётся записать %1</translation>
    </message>
    <message>
        <source>not a key: %1 (argument %2)</source>
        <translation>не ключ: %1 (аргумент %2)</translation>
    </message>
    <message>
        <source>option &apos;--lang&apos; needs a language: ru or en</source>
        <translation>параметру &apos;--lang&apos; нужен язык: ru или en</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name</source>
        <translation>параметру &apos;%1&apos; нужно имя файла</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a file name, not an empty one</source>
        <translation>параметру &apos;%1&apos; нужно имя файла, а не пустая строка</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 of %2 keys added</source>
        <translation>добавлено ключей: %1 из %2</translation>
    </message>
    <message>
        <source>Try &apos;treeview --help&apos;.</source>
        <translation>Подробнее: &apos;treeview --help&apos;.</translation>
    </message>
    <message>
        <source>the picture&apos;s file must end in %1: %2</source>
        <translation>файл рисунка должен оканчиваться на %1: %2</translation>
    </message>
    <message>
        <source>--export %1 would overwrite the keys file</source>
        <translation>--export %1 перезаписал бы файл ключей</translation>
    </message>
    <message>
        <source>the last tree was not kept: %1</source>
        <translation>последнее дерево не сохранено: %1</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>then find the longest path, as the Solve button does</source>
        <translation>затем найти самый длинный путь, как кнопка «Решить»</translation>
    </message>
    <message>
        <source>LANG</source>
        <translation>ЯЗЫК</translation>
    </message>
    <message>
        <source>show the window and speak on the terminal in LANG, ru (Russian) or en (English), whatever the locale</source>
        <translation>показывать окно и писать в терминал на ЯЗЫКЕ, ru (русский) или en (английский), какой бы ни была локаль</translation>
    </message>
    <message>
        <source>print this help and exit</source>
        <translation>показать эту справку и выйти</translation>
    </message>
    <message>
        <source>print the version and exit</source>
        <translation>показать версию и выйти</translation>
    </message>
    <message>
        <source>the window was closed, the picture written, or help or the version printed</source>
        <translation>окно закрыто, рисунок записан или показаны справка или версия</translation>
    </message>
    <message>
        <source>a file could not be read or written, or there is no display</source>
        <translation>файл не удалось прочитать или записать, или нет дисплея</translation>
    </message>
    <message>
        <source>a bad option or key</source>
        <translation>неверный параметр или ключ</translation>
    </message>
    <message>
        <source>stopped by Ctrl+C (SIGINT)</source>
        <translation>остановлено по Ctrl+C (SIGINT)</translation>
    </message>
    <message>
        <source>stopped by SIGTERM</source>
        <translation>остановлено сигналом SIGTERM</translation>
    </message>
    <message>
        <source>open the window with this tree</source>
        <translation>открыть окно с этим деревом</translation>
    </message>
    <message>
        <source>write the tree with its longest path marked</source>
        <translation>записать дерево с отмеченным самым длинным путём</translation>
    </message>
    <message>
        <source>write a chain of a hundred keys read from standard input</source>
        <translation>записать цепочку из ста ключей со стандартного ввода</translation>
    </message>
    <message>
        <source>--scale needs --export FILE.png</source>
        <translation>--scale нужен --export ФАЙЛ.png</translation>
    </message>
    <message>
        <source>--scale draws PNG pictures; an SVG picture scales by itself: %1</source>
        <translation>--scale рисует рисунки PNG; рисунок SVG масштабируется сам: %1</translation>
    </message>
    <message>
        <source>%1 holds more than %2 keys, which is more than the program takes at once</source>
        <translation>в %1 больше %2 ключей, а столько программа за раз не берёт</translation>
    </message>
    <message>
        <source>not enough memory for the keys of %1</source>
        <translation>не хватает памяти для ключей из %1</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 — не обычный файл</translation>
    </message>
    <message>
        <source>%1 changed while it was read</source>
        <translation>%1 изменился, пока читался</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>its folder is not the user&apos;s own, or others may write to it</source>
        <translation>его папка не принадлежит пользователю или в неё могут писать другие</translation>
    </message>
    <message>
        <source>the folder %1 does not let a new file take its place: %2</source>
        <translation>папка %1 не даёт новому файлу занять его место: %2</translation>
    </message>
    <message>
        <source>add the keys in FILE too, separated by white space or commas (- reads standard input, and a FIFO is read as the stream it is), at most 100000000 keys from one file; a tree file saved from the window builds the same tree</source>
        <translation>добавить и ключи из ФАЙЛА, разделённые пробелами или запятыми (- читает стандартный ввод, а канал читается как поток), не больше 100000000 ключей из одного файла; файл дерева, сохранённый из окна, строит то же дерево</translation>
    </message>
    <message>
        <source>play each command in the window step by step, for this run (as Show steps, Ctrl+T, does); the keys given are the tree to start from, not played</source>
        <translation>показывать команды в окне по шагам в этот раз (как «Показывать шаги», Ctrl+T); данные ключи — начальное дерево, их шаги не показываются</translation>
    </message>
    <message>
        <source>no path: the tree needs at least two nodes</source>
        <translation>Похоже, ничего не найдено или нет пути больше 0...</translation>
    </message>
    <message>
        <source>add N distinct random keys (1 to 1000000), in random order, after the others</source>
        <translation>добавить N разных случайных ключей (от 1 до 1000000) в случайном порядке, после остальных</translation>
    </message>
    <message>
        <source>with --random, the largest key (99 when not given, or N - 1 where that is more)</source>
        <translation>с --random — наибольший ключ (99, если не задан, или N - 1, если это больше)</translation>
    </message>
    <message>
        <source>with --random, the seed: the same seed gives the same keys, also with --export</source>
        <translation>с --random — зерно: одно и то же зерно даёт те же ключи, и с --export</translation>
    </message>
    <message>
        <source>option &apos;--random&apos; needs a number of keys from 1 to 1000000</source>
        <translation>параметру &apos;--random&apos; нужно число ключей от 1 до 1000000</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a whole number from 0 to 4294967295</source>
        <translation>параметру &apos;%1&apos; нужно целое число от 0 до 4294967295</translation>
    </message>
    <message>
        <source>options &apos;--max&apos; and &apos;--seed&apos; go with &apos;--random&apos;</source>
        <translation>параметры &apos;--max&apos; и &apos;--seed&apos; задаются вместе с &apos;--random&apos;</translation>
    </message>
    <message>
        <source>option &apos;--max&apos; must be at least %1, to give %2 distinct keys</source>
        <translation>параметр &apos;--max&apos; должен быть не меньше %1, чтобы дать %2 разных ключей</translation>
    </message>
    <message>
        <source>write the whole picture to FILE (%1) and exit without opening a window; works with no display; - writes it to standard output, in the format --format names</source>
        <translation>записать весь рисунок в ФАЙЛ (%1) и выйти, не открывая окна; работает и без дисплея; - пишет его в стандартный вывод, в формате, который называет --format</translation>
    </message>
    <message>
        <source>--format needs --export FILE</source>
        <translation>--format нужен --export ФАЙЛ</translation>
    </message>
    <message>
        <source>--export - writes to standard output, and needs --format png or svg</source>
        <translation>--export - пишет в стандартный вывод, и ему нужен --format png или svg</translation>
    </message>
    <message>
        <source>with --export, the picture on white, or on nothing (the canvas colour left clear, inside plain circles too), for slides; grey, the window&apos;s own, when not given</source>
        <translation>с --export рисунок на белом или ни на чём (цвет холста остаётся прозрачным, и внутри простых кругов), для слайдов; без параметра серый, как в окне</translation>
    </message>
    <message>
        <source>option &apos;--background&apos; needs white or transparent</source>
        <translation>параметру «--background» нужно white или transparent</translation>
    </message>
    <message>
        <source>--background needs --export FILE</source>
        <translation>--background нужен --export ФАЙЛ</translation>
    </message>
    <message>
        <source>with --export, draw a PNG picture N times as large (above 0 to 8, such as 2 or 0.25; 1, the window&apos;s own pixels, when not given), for slides and big trees</source>
        <translation>с --export рисовать рисунок PNG в N раз больше (больше 0 и не больше 8, например 2 или 0.25; без параметра 1 — точки самого окна), для слайдов и больших деревьев</translation>
    </message>
    <message>
        <source>option &apos;--scale&apos; needs a number above 0 and at most 8, such as 2 or 0.25</source>
        <translation>параметру «--scale» нужно число больше 0 и не больше 8, например 2 или 0.25</translation>
    </message>
    <message>
        <source>with --scale %1 it fits</source>
        <translation>с --scale %1 он поместится</translation>
    </message>
    <message>
        <source>the settings in %1 are not a regular file of at most 1 MB (or their lock file is not): the defaults are used, and nothing is kept</source>
        <translation>настройки в %1 — не обычный файл размером не больше 1 МБ (или их файл блокировки не таков): взяты настройки по умолчанию, и ничего не сохраняется</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is given twice</source>
        <translation>параметр &apos;%1&apos; задан дважды</translation>
    </message>
    <message>
        <source>at that scale the picture is under one pixel; the smallest --scale that draws it is %1</source>
        <translation>в таком масштабе рисунок меньше точки; наименьший --scale, при котором он рисуется, — %1</translation>
    </message>
    <message>
        <source>the keys given are more than %1 in all, which is more than the program takes at once</source>
        <translation>ключей задано больше %1 в сумме, а столько программа за раз не берёт</translation>
    </message>
    <message>
        <source>option &apos;--play&apos; needs a command: add:K, find:K, delete:K, solve, delsel, inorder, preorder, postorder or levels</source>
        <translation>параметру &apos;--play&apos; нужна команда: add:K, find:K, delete:K, solve, delsel, inorder, preorder, postorder или levels</translation>
    </message>
    <message>
        <source>option &apos;--format&apos; needs a format: png, svg or pdf</source>
        <translation>параметру &apos;--format&apos; нужен формат: png, svg или pdf</translation>
    </message>
    <message>
        <source>--play writes a file a frame: --export - needs --format pdf</source>
        <translation>--play пишет по файлу на кадр: для --export - нужен --format pdf</translation>
    </message>
    <message>
        <source>a PDF holds the steps of a command: --export FILE.pdf needs --play COMMAND</source>
        <translation>в PDF пишутся шаги команды: для --export ФАЙЛ.pdf нужен --play КОМАНДА</translation>
    </message>
    <message>
        <source>--scale draws PNG pictures, not a PDF</source>
        <translation>--scale рисует рисунки PNG, а не PDF</translation>
    </message>
    <message>
        <source>the tree holds as many keys as it may</source>
        <translation>в дереве уже столько ключей, сколько можно</translation>
    </message>
    <message>
        <source>the command has no steps to play</source>
        <translation>у команды нет шагов для показа</translation>
    </message>
    <message>
        <source>%1 frames written, one a file</source>
        <translation>записано кадров: %1, по файлу на каждый</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>КОМАНДА</translation>
    </message>
    <message>
        <source>once the keys are in, carry out COMMAND with steps on: add:K, find:K, delete:K, solve, delsel, inorder, preorder, postorder or levels; in the window it plays, with --export FILE.pdf its steps are written a page a frame, with a .png or .svg export a picture a frame (FILE-01.png, ...)</source>
        <translation>когда ключи добавлены, выполнить КОМАНДУ с показом шагов: add:K, find:K, delete:K, solve, delsel, inorder, preorder, postorder или levels; в окне её шаги показываются, с --export ФАЙЛ.pdf пишутся по странице на кадр, с выводом в .png или .svg — по рисунку на кадр (ФАЙЛ-01.png, ...)</translation>
    </message>
    <message>
        <source>with --export, the picture&apos;s format, whatever the file&apos;s name (needed with --export -); pdf with --play</source>
        <translation>с --export — формат рисунка, каково бы ни было имя файла (нужен с --export -); pdf — с --play</translation>
    </message>
    <message>
        <source>write the steps of Add 27, a page a step</source>
        <translation>записать шаги добавления 27, по странице на шаг</translation>
    </message>
    <message>
        <source>the picture&apos;s layout, for this run and for --export: compact (the default), or order, each key in a column of its own in key order, as a textbook draws it</source>
        <translation>раскладка рисунка на этот запуск и для --export: compact (обычная, компактная) или order — каждый ключ в своём столбце по порядку ключей, как в учебнике</translation>
    </message>
    <message>
        <source>option &apos;--layout&apos; needs a layout: compact or order</source>
        <translation>параметру &apos;--layout&apos; нужна раскладка: compact или order</translation>
    </message>
</context>
</TS>
