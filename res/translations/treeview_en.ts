<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Code</name>
    <message>
        <source>пока узел есть:</source>
        <translation>while there is a node:</translation>
    </message>
    <message>
        <source>    иначе: найден, узел выделяется</source>
        <translation>    otherwise: found, the node is lit</translation>
    </message>
    <message>
        <source>узла нет: ключа в дереве нет</source>
        <translation>no node: the key is not in the tree</translation>
    </message>
    <message>
        <source>    иначе: количество + 1, готово</source>
        <translation>    otherwise: its count + 1, done</translation>
    </message>
    <message>
        <source>новый узел встаёт на пустое место</source>
        <translation>a new node takes the empty place</translation>
    </message>
    <message>
        <source>найти узел ключа, как «Найти»</source>
        <translation>find the key&apos;s node, as Find does</translation>
    </message>
    <message>
        <source>узла нет: ничего не меняется</source>
        <translation>no node: nothing changes</translation>
    </message>
    <message>
        <source>количество &gt; 1: оно уменьшается на 1</source>
        <translation>count &gt; 1: it goes down by 1</translation>
    </message>
    <message>
        <source>нет детей: узел убирается</source>
        <translation>no children: the node goes</translation>
    </message>
    <message>
        <source>есть правое поддерево: в нём наименьший узел (преемник)</source>
        <translation>a right subtree: its least node (the successor)</translation>
    </message>
    <message>
        <source>есть только левое: в нём наибольший узел (предшественник)</source>
        <translation>only a left one: its greatest node (the predecessor)</translation>
    </message>
    <message>
        <source>его ключ копируется на место удаляемого, а его узел убирается</source>
        <translation>its key is copied into the node removed, and its own node goes</translation>
    </message>
    <message>
        <source>высоты всех поддеревьев считаются снизу вверх</source>
        <translation>the heights of all subtrees, from the bottom up</translation>
    </message>
    <message>
        <source>вершина — узел с наибольшей суммой высот его детей</source>
        <translation>the apex: the node whose children&apos;s heights add up most</translation>
    </message>
    <message>
        <source>старые отметки снимаются, вершина отмечается</source>
        <translation>the old marks go, the apex is marked</translation>
    </message>
    <message>
        <source>от вершины вниз отмечается ребёнок повыше</source>
        <translation>down from the apex, the taller child is marked</translation>
    </message>
    <message>
        <source>где дети одной высоты, отметки кончаются</source>
        <translation>where the children are as tall, the marks end</translation>
    </message>
    <message>
        <source>отмеченные узлы берутся по порядку:</source>
        <translation>the marked nodes, in order:</translation>
    </message>
    <message>
        <source>    одно вхождение ключа удаляется, как «Удалить»</source>
        <translation>    one occurrence of the key goes, as Delete does</translation>
    </message>
    <message>
        <source>    узел, занявший место, остаётся без отметки</source>
        <translation>    the node that takes its place is unmarked</translation>
    </message>
    <message>
        <source>пока отмеченных не останется</source>
        <translation>until no marked node is left</translation>
    </message>
    <message>
        <source>обход(узел): узла нет — вернуться</source>
        <translation>walk(node): no node, return</translation>
    </message>
    <message>
        <source>    обход(левый ребёнок)</source>
        <translation>    walk(left child)</translation>
    </message>
    <message>
        <source>    узел посещается</source>
        <translation>    the node is visited</translation>
    </message>
    <message>
        <source>    обход(правый ребёнок)</source>
        <translation>    walk(right child)</translation>
    </message>
    <message>
        <source>пока очередь не пуста:</source>
        <translation>while the queue is not empty:</translation>
    </message>
    <message>
        <source>    узел берётся из очереди и посещается</source>
        <translation>    a node is taken from the queue and visited</translation>
    </message>
    <message>
        <source>    его дети встают в очередь, левый первым</source>
        <translation>    its children join the queue, the left first</translation>
    </message>
    <message>
        <source>узел := корень</source>
        <translation>node := root</translation>
    </message>
    <message>
        <source>    ключ &lt; ключа узла: узел := левый ребёнок</source>
        <translation>    key &lt; node&apos;s key: node := left child</translation>
    </message>
    <message>
        <source>    ключ &gt; ключа узла: узел := правый ребёнок</source>
        <translation>    key &gt; node&apos;s key: node := right child</translation>
    </message>
    <message>
        <source>очередь := корень</source>
        <translation>queue := root</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Ключ</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>&amp;Добавить</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Найти</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Удалить</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Просмотр дерева</source>
        <translation>Tree view</translation>
    </message>
    <message>
        <source>Прокрутка по горизонтали</source>
        <translation>Horizontal scrolling</translation>
    </message>
    <message>
        <source>Прокрутка по вертикали</source>
        <translation>Vertical scrolling</translation>
    </message>
    <message>
        <source>&amp;Решить</source>
        <translation>&amp;Solve</translation>
    </message>
    <message>
        <source>Удалить &amp;выд.</source>
        <translation>Delete s&amp;el.</translation>
    </message>
    <message>
        <source>Пример визуализации дерева</source>
        <translation>Tree visualisation example</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>рисунка нет</source>
        <translation>there is no picture</translation>
    </message>
    <message>
        <source>рисунок слишком велик для PNG: %1 точек, а можно не больше %2 по каждой стороне и %3 ГиБ всего; сохраните его как SVG</source>
        <translation>the picture is too large for PNG: %1 pixels, and it may be at most %2 a side and %3 GiB in all; save it as SVG</translation>
    </message>
    <message>
        <source>не хватает памяти для рисунка</source>
        <translation>not enough memory for the picture</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>это сокет, а не файл</source>
        <translation>it is a socket, not a file</translation>
    </message>
    <message>
        <source>это блочное устройство, а не файл</source>
        <translation>it is a block device, not a file</translation>
    </message>
    <message>
        <source>это ссылка, которая никуда не ведёт</source>
        <translation>it is a link that leads to no file</translation>
    </message>
    <message>
        <source>это чужая ссылка в общей папке; по ней не пишут</source>
        <translation>it is another user&apos;s link in a shared folder, which is not followed</translation>
    </message>
    <message>
        <source>ссылки ведут по кругу</source>
        <translation>the links lead round in a circle</translation>
    </message>
    <message>
        <source>не удалось создать файл: %1</source>
        <translation>the file could not be created: %1</translation>
    </message>
    <message>
        <source>не удалось записать файл: %1</source>
        <translation>the file could not be written: %1</translation>
    </message>
    <message>
        <source>не удалось заменить старый файл: %1</source>
        <translation>the old file could not be replaced: %1</translation>
    </message>
    <message>
        <source>запись прервана</source>
        <translation>the writing was stopped</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>an unknown error</translation>
    </message>
    <message>
        <source>это не обычный файл (канал или устройство); окно пишет только в файлы</source>
        <translation>it is not a regular file (a FIFO or a device); the window writes only files</translation>
    </message>
    <message>
        <source>файл только для чтения</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>папка не принадлежит пользователю или в неё могут писать другие</source>
        <translation>the folder is not the user’s own, or others may write to it</translation>
    </message>
    <message>
        <source>в папке файла нельзя создать новый файл на его место: %1</source>
        <translation>the file’s folder does not let a new file take its place: %1</translation>
    </message>
    <message>
        <source>в таком масштабе рисунок меньше точки; он рисуется начиная с масштаба %1</source>
        <translation>at that scale the picture is under one pixel; it draws from a scale of %1 on</translation>
    </message>
</context>
<context>
    <name>Facts</name>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source> … и ещё %1</source>
        <translation> … and %1 more</translation>
    </message>
    <message>
        <source>Узлов: %1, ключей с повторами: %2</source>
        <translation>Nodes: %1, keys with their repeats: %2</translation>
    </message>
    <message>
        <source>Глубина в подписи (наибольшая, какая была): %1; высота дерева сейчас: %2</source>
        <translation>Depth in the caption (the greatest there has been): %1; height of the tree now: %2</translation>
    </message>
    <message>
        <source>Наименьший ключ: %1; наибольший: %2</source>
        <translation>Least key: %1; greatest: %2</translation>
    </message>
    <message>
        <source>Ключ %1 в дереве, количество %2</source>
        <translation>Key %1 is in the tree, count %2</translation>
    </message>
    <message>
        <source>Ключа %1 в дереве нет</source>
        <translation>Key %1 is not in the tree</translation>
    </message>
    <message>
        <source>предшественник: %1, преемник: %2</source>
        <translation>predecessor: %1, successor: %2</translation>
    </message>
    <message>
        <source>Симметричный обход (по возрастанию): </source>
        <translation>In-order (ascending): </translation>
    </message>
    <message>
        <source>Прямой обход (порядок файла дерева): </source>
        <translation>Pre-order (the tree file’s order): </translation>
    </message>
    <message>
        <source>Обратный обход: </source>
        <translation>Post-order: </translation>
    </message>
    <message>
        <source>По уровням:</source>
        <translation>By levels:</translation>
    </message>
    <message>
        <source>Самый длинный путь: пути длиннее 0 нет</source>
        <translation>The longest path: there is no path longer than 0</translation>
    </message>
    <message>
        <source>Самый длинный путь: длина %1, от %2 до %3, поворот в %4</source>
        <translation>The longest path: length %1, from %2 to %3, turning at %4</translation>
    </message>
    <message>
        <source>Ключи пути: </source>
        <translation>Keys of the path: </translation>
    </message>
    <message>
        <source>«Решить» отмечает: </source>
        <translation>Solve marks: </translation>
    </message>
    <message>
        <source> (не весь путь: отметка останавливается у узла, чьи поддеревья одной высоты)</source>
        <translation> (not the whole path: the marking stops at a node whose subtrees are as tall)</translation>
    </message>
    <message>
        <source>Сведения о дереве</source>
        <translation>Tree facts</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Файл «%1» — не файл дерева: в строке %2 «%3» — не ключ (ключ — число от 0 до 4294967295).</source>
        <translation>The file “%1” is not a tree file: on line %2, “%3” is not a key (a key is a number from 0 to 4294967295).</translation>
    </message>
    <message>
        <source>Файл «%1» не открывается: %2.</source>
        <translation>The file “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Файл «%1» не читается: %2.</source>
        <translation>The file “%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>Файл «%1» не читается.</source>
        <translation>The file “%1” cannot be read.</translation>
    </message>
    <message>
        <source>Деревья (*.keys)|*.keys|Все файлы (*)|*||</source>
        <translation>Trees (*.keys)|*.keys|All files (*)|*||</translation>
    </message>
    <message>
        <source>дерево.keys</source>
        <translation>tree.keys</translation>
    </message>
    <message>
        <source>Не удалось сохранить дерево в файл «%1»: %2</source>
        <translation>Could not save the tree to the file “%1”: %2</translation>
    </message>
    <message>
        <source>Открывается «%1»…</source>
        <translation>Opening “%1”…</translation>
    </message>
    <message>
        <source>В файле «%1» больше %2 ключей: столько программа за раз не берёт.</source>
        <translation>The file “%1” holds more than %2 keys, more than the program takes at once.</translation>
    </message>
    <message>
        <source>Не хватает памяти для ключей файла «%1».</source>
        <translation>There is not enough memory for the keys of the file “%1”.</translation>
    </message>
    <message>
        <source>«%1» — не обычный файл (канал, устройство или сокет); открываются только файлы.</source>
        <translation>“%1” is not a regular file (a FIFO, a device or a socket); only files are opened.</translation>
    </message>
    <message>
        <source>Файл «%1» изменился, пока читался; откройте его ещё раз.</source>
        <translation>The file “%1” changed while it was read; open it again.</translation>
    </message>
    <message>
        <source>Дерево не удалось сохранить как последнее: %1.

Сохранить его в файл, прежде чем закрыть окно?</source>
        <translation>The tree could not be kept as the last one: %1.

Save it to a file before the window closes?</translation>
    </message>
    <message>
        <source>Сохранить дерево</source>
        <translation>Save tree</translation>
    </message>
    <message>
        <source>Открыть дерево</source>
        <translation>Open tree</translation>
    </message>
    <message>
        <source>Последнее дерево</source>
        <translation>The last tree</translation>
    </message>
    <message>
        <source>В дереве уже %1 ключей: больше не добавить, иначе его файл не откроется.</source>
        <translation>The tree holds %1 keys already: no more can be added, or its file would not open again.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Руководство treeview</source>
        <translation>treeview manual</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>treeview %1

Двоичное дерево поиска, построенное вручную, его рисунок и самый длинный путь.

Лицензия MIT.
Работает на %2.</source>
        <translation>treeview %1

A binary search tree built by hand, its picture and its longest path.

MIT licence.
Runs on %2.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Слово %1 (строка %2) «%3» — не ключ: ключ — число от 0 до 4294967295. Ничего не добавлено.</source>
        <translation>Word %1 (line %2) “%3” is not a key: a key is a number from 0 to 4294967295. Nothing was added.</translation>
    </message>
    <message>
        <source>Ключей больше %1: столько не добавить.</source>
        <translation>More than %1 keys: that many cannot be added.</translation>
    </message>
    <message>
        <source>Добавить ключи</source>
        <translation>Add keys</translation>
    </message>
    <message>
        <source>&amp;Ключи, через пробел, запятую или с новой строки:</source>
        <translation>&amp;Keys, parted by spaces, commas or new lines:</translation>
    </message>
    <message>
        <source>Здесь нет ни одного ключа.</source>
        <translation>There is no key here.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Копировать рисунок	Ctrl+Shift+C</source>
        <translation>Copy picture	Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Сохранить рисунок…	Ctrl+Shift+S</source>
        <translation>Save picture…	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Отменить	Ctrl+Z</source>
        <translation>Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>Повторить	Ctrl+Shift+Z</source>
        <translation>Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Открыть дерево…	Ctrl+O</source>
        <translation>Open tree…	Ctrl+O</translation>
    </message>
    <message>
        <source>Сохранить дерево…	Ctrl+S</source>
        <translation>Save tree…	Ctrl+S</translation>
    </message>
    <message>
        <source>Открыть последнее дерево</source>
        <translation>Open the last tree</translation>
    </message>
    <message>
        <source>Увеличить	Ctrl++</source>
        <translation>Zoom in	Ctrl++</translation>
    </message>
    <message>
        <source>Уменьшить	Ctrl+-</source>
        <translation>Zoom out	Ctrl+-</translation>
    </message>
    <message>
        <source>Весь рисунок	Ctrl+9</source>
        <translation>Whole picture	Ctrl+9</translation>
    </message>
    <message>
        <source>Масштаб 100 %	Ctrl+0</source>
        <translation>Zoom 100 %	Ctrl+0</translation>
    </message>
    <message>
        <source>Показывать шаги	Ctrl+T</source>
        <translation>Show steps	Ctrl+T</translation>
    </message>
    <message>
        <source>Пауза или продолжить	F5</source>
        <translation>Pause or resume	F5</translation>
    </message>
    <message>
        <source>Шаг вперёд	Alt+Right</source>
        <translation>Step forward	Alt+Right</translation>
    </message>
    <message>
        <source>Шаг назад	Alt+Left</source>
        <translation>Step back	Alt+Left</translation>
    </message>
    <message>
        <source>К первому шагу	Alt+Home</source>
        <translation>First step	Alt+Home</translation>
    </message>
    <message>
        <source>К концу команды	Alt+End</source>
        <translation>End of the command	Alt+End</translation>
    </message>
    <message>
        <source>Быстрее	Alt+Up</source>
        <translation>Faster	Alt+Up</translation>
    </message>
    <message>
        <source>Медленнее	Alt+Down</source>
        <translation>Slower	Alt+Down</translation>
    </message>
    <message>
        <source>Симметричный</source>
        <translation>In-order</translation>
    </message>
    <message>
        <source>Прямой</source>
        <translation>Pre-order</translation>
    </message>
    <message>
        <source>Обратный</source>
        <translation>Post-order</translation>
    </message>
    <message>
        <source>По уровням</source>
        <translation>By levels</translation>
    </message>
    <message>
        <source>Сведения о дереве	F2</source>
        <translation>Tree facts	F2</translation>
    </message>
    <message>
        <source>Пример из задания (50 25 75 10 30 60 90)</source>
        <translation>The worked example (50 25 75 10 30 60 90)</translation>
    </message>
    <message>
        <source>Цепочка из 10 ключей</source>
        <translation>A chain of 10 keys</translation>
    </message>
    <message>
        <source>Полное дерево из 15 ключей</source>
        <translation>A full tree of 15 keys</translation>
    </message>
    <message>
        <source>Пример из задания</source>
        <translation>The worked example</translation>
    </message>
    <message>
        <source>Случайное дерево…</source>
        <translation>Random tree…</translation>
    </message>
    <message>
        <source>Руководство	F1</source>
        <translation>Manual	F1</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Строка меню	Ctrl+M</source>
        <translation>Menu bar	Ctrl+M</translation>
    </message>
    <message>
        <source>Выход	Esc</source>
        <translation>Exit	Esc</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>F&amp;ile</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>Edi&amp;t</translation>
    </message>
    <message>
        <source>В&amp;ид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Шаги</source>
        <translation>Ste&amp;ps</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Сохранить вид как показан…</source>
        <translation>Save view as shown…</translation>
    </message>
    <message>
        <source>Шаги</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Обходы</source>
        <translation>Walks</translation>
    </message>
    <message>
        <source>Примеры</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Недавние деревья</source>
        <translation>Recent trees</translation>
    </message>
    <message>
        <source>Копировать шаги	Ctrl+Shift+T</source>
        <translation>Copy steps	Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Новое дерево	Ctrl+N</source>
        <translation>New tree	Ctrl+N</translation>
    </message>
    <message>
        <source>Сохранить шаги…</source>
        <translation>Save steps…</translation>
    </message>
    <message>
        <source>Раскладка: компактная</source>
        <translation>Layout: compact</translation>
    </message>
    <message>
        <source>Раскладка: по порядку ключей</source>
        <translation>Layout: in key order</translation>
    </message>
    <message>
        <source>Добавить ключи…	Ctrl+Shift+A</source>
        <translation>Add keys…	Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Узел %1</source>
        <translation>Node %1</translation>
    </message>
    <message>
        <source>Найти этот узел</source>
        <translation>Find this node</translation>
    </message>
    <message>
        <source>Удалить этот ключ</source>
        <translation>Delete this key</translation>
    </message>
    <message>
        <source>Копировать ключ</source>
        <translation>Copy key</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Рисунок PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>Рисунок SVG</source>
        <translation>SVG picture</translation>
    </message>
    <message>
        <source>Не удалось скопировать рисунок: %1</source>
        <translation>Could not copy the picture: %1</translation>
    </message>
    <message>
        <source>дерево.%1</source>
        <translation>tree.%1</translation>
    </message>
    <message>
        <source>Не удалось сохранить рисунок в файл «%1»: %2</source>
        <translation>Could not save the picture to the file “%1”: %2</translation>
    </message>
    <message>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Сохранить вид</source>
        <translation>Save view</translation>
    </message>
    <message>
        <source>вид.%1</source>
        <translation>view.%1</translation>
    </message>
    <message>
        <source>Рисунок слишком велик для PNG: %1 x %2 точек. Сохранить его уменьшенным до %3 x %4 точек (масштаб %5)?</source>
        <translation>The picture is too large for PNG: %1 x %2 pixels. Save it scaled down to %3 x %4 pixels (scale %5)?</translation>
    </message>
    <message>
        <source>%1, белый фон</source>
        <translation>%1, white background</translation>
    </message>
    <message>
        <source>%1, прозрачный фон</source>
        <translation>%1, transparent background</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <source>шагов нет</source>
        <translation>no steps</translation>
    </message>
    <message>
        <source>идёт показ</source>
        <translation>playing</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>готово</source>
        <translation>done</translation>
    </message>
    <message>
        <source>скорость %1x</source>
        <translation>speed %1x</translation>
    </message>
    <message>
        <source>шаг %1 из %2</source>
        <translation>step %1 of %2</translation>
    </message>
    <message>
        <source>конец, шагов: %1</source>
        <translation>end, steps: %1</translation>
    </message>
    <message>
        <source>Шаги команды</source>
        <translation>The steps of a command</translation>
    </message>
    <message>
        <source>После команды: %1</source>
        <translation>After the command: %1</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>шаги.pdf</source>
        <translation>steps.pdf</translation>
    </message>
    <message>
        <source>Сохранить шаги</source>
        <translation>Save steps</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Random</name>
    <message>
        <source>Случайное дерево</source>
        <translation>Random tree</translation>
    </message>
    <message>
        <source>&amp;Число ключей:</source>
        <translation>&amp;Number of keys:</translation>
    </message>
    <message>
        <source>&amp;Наибольший ключ:</source>
        <translation>&amp;Largest key:</translation>
    </message>
    <message>
        <source>&amp;Зерно (пусто: новое):</source>
        <translation>&amp;Seed (empty: a new one):</translation>
    </message>
    <message>
        <source>случайное дерево, зерно %1</source>
        <translation>a random tree, seed %1</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>Дерево пусто</source>
        <translation>The tree is empty</translation>
    </message>
    <message>
        <source> (количество %1)</source>
        <translation> (count %1)</translation>
    </message>
    <message>
        <source> путь</source>
        <translation> path</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>Масштаб %1 %. </source>
        <translation>Zoom %1 %. </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>%1 &lt; %2, налево</source>
        <translation>%1 &lt; %2, go left</translation>
    </message>
    <message>
        <source>%1 &gt; %2, направо</source>
        <translation>%1 &gt; %2, go right</translation>
    </message>
    <message>
        <source>%1 = %2, найден</source>
        <translation>%1 = %2, found</translation>
    </message>
    <message>
        <source>ключа %1 в дереве нет</source>
        <translation>%1 is not in the tree</translation>
    </message>
    <message>
        <source>у %1 количество уменьшается на 1, узел остаётся</source>
        <translation>the count of %1 goes down by 1, the node stays</translation>
    </message>
    <message>
        <source>ищется узел на его место: %1</source>
        <translation>looking for the node to take its place: %1</translation>
    </message>
    <message>
        <source>%1 отмечен на пути</source>
        <translation>%1 marked on the path</translation>
    </message>
    <message>
        <source>удаляется отмеченный %1</source>
        <translation>the marked %1 is removed</translation>
    </message>
    <message>
        <source>Шаг %1 из %2: %3</source>
        <translation>Step %1 of %2: %3</translation>
    </message>
    <message>
        <source>самый длинный путь: длина %1, от %2 до %3, поворот в %4</source>
        <translation>the longest path: length %1, from %2 to %3, turning at %4</translation>
    </message>
    <message>
        <source> (пройдено: %1)</source>
        <translation> (visited: %1)</translation>
    </message>
    <message>
        <source>удаляется узел %1: детей у него нет, он просто убирается</source>
        <translation>%1 is removed: it has no children, so it simply goes</translation>
    </message>
    <message>
        <source>удаляется узел %1: у него есть правое поддерево, его место займёт преемник</source>
        <translation>%1 is removed: it has a right subtree, so its successor takes its place</translation>
    </message>
    <message>
        <source>удаляется узел %1: у него только левое поддерево, его место займёт предшественник</source>
        <translation>%1 is removed: it has only a left subtree, so its predecessor takes its place</translation>
    </message>
    <message>
        <source>преемник %1 копируется в узел %2, а его узел убирается</source>
        <translation>successor %1 is copied into %2, then its own node goes</translation>
    </message>
    <message>
        <source>предшественник %1 копируется в узел %2, а его узел убирается</source>
        <translation>predecessor %1 is copied into %2, then its own node goes</translation>
    </message>
    <message>
        <source> (отметки идут к более высокому ребёнку и кончаются, где дети одной высоты, поэтому отмечается только часть пути)</source>
        <translation> (the marks follow the taller child and stop where the children are as tall, so only part of the path is marked)</translation>
    </message>
    <message>
        <source>%1 = %2: ключ уже есть</source>
        <translation>%1 = %2: the key is there already</translation>
    </message>
    <message>
        <source>%1 посчитан ещё раз (теперь %2)</source>
        <translation>%1 is counted again (%2 now)</translation>
    </message>
    <message>
        <source>%1 — корень</source>
        <translation>%1 is the root</translation>
    </message>
    <message>
        <source>%1 встаёт левым ребёнком %2</source>
        <translation>%1 is placed as the left child of %2</translation>
    </message>
    <message>
        <source>%1 встаёт правым ребёнком %2</source>
        <translation>%1 is placed as the right child of %2</translation>
    </message>
</context>
<context>
    <name>Tips</name>
    <message>
        <source>Ключ: целое число от 0 до 4294967295. Enter добавляет его</source>
        <translation>The key: a whole number from 0 to 4294967295. Enter adds it</translation>
    </message>
    <message>
        <source>Добавить ключ в дерево (Enter, Alt+Д)</source>
        <translation>Add the key to the tree (Enter, Alt+A)</translation>
    </message>
    <message>
        <source>Найти ключ и выделить его узел (Alt+Н)</source>
        <translation>Find the key and light its node (Alt+F)</translation>
    </message>
    <message>
        <source>Удалить ключ из дерева один раз (Alt+У)</source>
        <translation>Delete one occurrence of the key from the tree (Alt+D)</translation>
    </message>
    <message>
        <source>Найти самый длинный путь и отметить его узлы (Alt+Р)</source>
        <translation>Find the longest path and mark its nodes (Alt+S)</translation>
    </message>
    <message>
        <source>Удалить отмеченные узлы пути (Alt+В)</source>
        <translation>Delete the marked nodes of the path (Alt+E)</translation>
    </message>
    <message>
        <source>Закрыть программу (Esc, Alt+В)</source>
        <translation>Close the program (Esc, Alt+X)</translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Ключ %1: количество %2, глубина %3; поддерево: высота %4, узлов %5</source>
        <translation>Key %1: count %2, depth %3; subtree: height %4, %5 nodes</translation>
    </message>
    <message>
        <source>; родитель %1</source>
        <translation>; parent %1</translation>
    </message>
    <message>
        <source>; это корень</source>
        <translation>; the root</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>добавление %1</source>
        <translation>adding %1</translation>
    </message>
    <message>
        <source>удаление %1</source>
        <translation>deleting %1</translation>
    </message>
    <message>
        <source>поиск пути</source>
        <translation>finding the path</translation>
    </message>
    <message>
        <source>удаление пути</source>
        <translation>deleting the path</translation>
    </message>
    <message>
        <source>открытие «%1»</source>
        <translation>opening “%1”</translation>
    </message>
    <message>
        <source>Отменено: %1</source>
        <translation>Undone: %1</translation>
    </message>
    <message>
        <source>Повторено: %1</source>
        <translation>Redone: %1</translation>
    </message>
    <message>
        <source>пример «%1»</source>
        <translation>example “%1”</translation>
    </message>
    <message>
        <source>случайное дерево из %1 ключей</source>
        <translation>a random tree of %1 keys</translation>
    </message>
    <message>
        <source>новое дерево</source>
        <translation>a new tree</translation>
    </message>
    <message>
        <source>добавление %1 ключей</source>
        <translation>adding %1 keys</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Просмотр дерева ( элементов: %u, глубина %u)</source>
        <translation>Tree view (nodes: %u, depth %u)</translation>
    </message>
    <message>
        <source>Похоже, ничего не найдено или нет пути больше 0...</source>
        <translation>No path: the tree needs at least two nodes.</translation>
    </message>
</context>
</TS>
