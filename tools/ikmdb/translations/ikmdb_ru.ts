<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Ikmdb</name>
    <message>
        <source>Usage: ikmdb build SOURCE DIR

Compiles the question source SOURCE (UTF-8 text) into the three files of the
question database in DIR, which is created if needed: Fat.IKM (the index),
VT1.IKM (the texts, Windows-1251, CR LF) and N_Vopr.IKM (the test length).
Nothing is written unless the whole source is correct; every error is reported
as SOURCE:LINE. Exit status 0 when the database was written, 1 on errors.

Source syntax, one item per line (blanks before the marker are allowed):
  # comment                ignored
  @test-length N           questions asked in one test, 1..24 (default 5)
  ? text                   a line of the question text (0..7 lines)
  + text                   the correct answer (exactly one per question)
  - text                   a wrong answer (up to 4 per question)
  | text                   a further line of the question or answer above (0..7 lines each)
  +*   -*                  an answer without any lines
A blank line ends a question. After the marker and one space the rest of the
line is kept exactly as typed. A marker alone is an empty line. In the test the
answers are numbered &quot;1) &quot;..&quot;5) &quot; and further answer lines indented by three
spaces; every line must fit the question area with that prefix.

Example:
  @test-length 10

  ? Какой шаг квантования в 4-м сегменте?
  + 8 у.е.
  - 4 у.е.
  - 16 у.е.
</source>
        <translation>Вызов: ikmdb build SOURCE DIR

Собирает исходный текст вопросов SOURCE (текст в UTF-8) в три файла базы
вопросов в папке DIR (она создается, если ее нет): Fat.IKM (оглавление),
VT1.IKM (тексты, Windows-1251, CR LF) и N_Vopr.IKM (длина теста).
Ничего не записывается, пока весь исходный текст не верен; каждая ошибка
указывается как SOURCE:СТРОКА. Код завершения 0, если база записана, 1 при ошибках.

Запись исходного текста, по одному элементу в строке (пробелы перед знаком допустимы):
  # примечание             не учитывается
  @test-length N           вопросов в одном тесте, 1..24 (по умолчанию 5)
  ? текст                  строка текста вопроса (0..7 строк)
  + текст                  правильный ответ (ровно один на вопрос)
  - текст                  неправильный ответ (до 4 на вопрос)
  | текст                  еще одна строка вопроса или ответа выше (до 7 строк у каждого)
  +*   -*                  ответ без единой строки
Пустая строка завершает вопрос. После знака и одного пробела остаток строки
сохраняется в точности как набран. Знак без текста - пустая строка. В тесте
ответы нумеруются &quot;1) &quot;..&quot;5) &quot;, а следующие строки ответа сдвигаются на три
пробела; каждая строка с этим началом должна помещаться в поле вопроса.

Пример:
  @test-length 10

  ? Какой шаг квантования в 4-м сегменте?
  + 8 у.е.
  - 4 у.е.
  - 16 у.е.
</translation>
    </message>
    <message>
        <source>Usage: ikmdb dump DIR [SOURCE]

Reads the question database in DIR (Fat.IKM, VT1.IKM and, if present,
N_Vopr.IKM; letter case of the names does not matter) and writes it as a
question source, to the file SOURCE or to the screen. &quot;ikmdb build&quot; of that
source gives the same files byte for byte for any database that ikmdb built;
for a database laid out otherwise the notes say which files change.
Problems that &quot;ikmdb check&quot; would report are shown as warnings.
Exit status 0 when the source was written, 1 otherwise.
</source>
        <translation>Вызов: ikmdb dump DIR [SOURCE]

Читает базу вопросов из папки DIR (Fat.IKM, VT1.IKM и, если есть,
N_Vopr.IKM; регистр букв в именах не важен) и записывает ее как исходный
текст вопросов в файл SOURCE или на экран. &quot;ikmdb build&quot; этого текста дает
те же файлы байт в байт для любой базы, собранной ikmdb; для базы, устроенной
иначе, примечания говорят, какие файлы изменятся.
Ошибки, о которых сообщила бы &quot;ikmdb check&quot;, выводятся как предупреждения.
Код завершения 0, если исходный текст записан, иначе 1.
</translation>
    </message>
    <message>
        <source>Usage: ikmdb check DIR

Checks the question database in DIR against everything the knowledge test
relies on: both files present; whole 12-byte index entries; 1..255 questions;
1..5 answers per question; 0..7 lines of question text and of each answer;
a test length of 1..24 and not above the number of questions; every line index
inside VT1.IKM; only characters of the Windows-1251 code page; and every line,
with its answer number or indent, within the width of the question area.
Every problem is reported with its question number and VT1.IKM line.
Exit status 0 only for a clean database (notes allowed), 1 otherwise.
</source>
        <translation>Вызов: ikmdb check DIR

Проверяет базу вопросов в папке DIR по всему, на что опирается тест знаний:
оба файла на месте; записи оглавления целые, по 12 байт; 1..255 вопросов;
1..5 ответов на вопрос; 0..7 строк текста вопроса и каждого ответа;
длина теста 1..24 и не больше числа вопросов; каждая ссылка на строку
внутри VT1.IKM; только знаки кодовой страницы Windows-1251; каждая строка
с номером ответа или отступом помещается по ширине в поле вопроса.
О каждой ошибке сообщается с номером вопроса и строкой VT1.IKM.
Код завершения 0 только для исправной базы (примечания допустимы), иначе 1.
</translation>
    </message>
    <message>
        <source>Usage: ikmdb report [--csv] [--archive] [PATH...]

Reads the test reports PATH (a report file, or a folder: its archive
test_old.ikm and then its test.ikm) and prints one row per started test,
oldest first: date and time, group, name, score, number of questions, and
passed, failed or unfinished (an attempt left before grading, or still going
on). An attempt graded more than once shows its last grading.
Lab work handed in follows in a table of its own, one row per student, the
last hand-in: date and time, group, name, variant, level, the code word of the
hand calculation, the fields found right, and how often the work was handed in.
Without PATH it reads the report that the program started in this folder
writes: this folder&apos;s when it holds a question bank, otherwise the user&apos;s own.
With --csv the rows are a CSV file with a fixed Russian header row, which a
spreadsheet on a Russian system opens with a double click: UTF-8 with a byte
order mark, &quot;;&quot; between cells, numbers with a decimal comma, CR LF after every
row (&quot;ikmdb report --csv DIR &gt; day.csv&quot;).
A folder&apos;s two files are read as they stood at one moment, taken under the
report&apos;s lock. Records cut short, damaged lines (NUL bytes, garbage), lines
that belong to no record and files that are no report are reported as
FILE:LINE on the error output; every intact record around them is still read.
Control characters in the texts are shown escaped, as \x1b.
With --archive each folder&apos;s report is first moved to the end of its archive
test_old.ikm under the report&apos;s lock, whatever its size. The program&apos;s copies
do so themselves past 10240 bytes only where they may read and rename the
report: a report of the teacher&apos;s that students may only append to is
archived this way.
Exit status 0 when everything was read, 1 when something was reported.
</source>
        <translation>Вызов: ikmdb report [--csv] [--archive] [PATH...]

Читает отчеты о тестировании PATH (файл отчета или папку: ее архив
test_old.ikm, затем ее test.ikm) и выводит по строке на каждый начатый тест,
от ранних к поздним: дата и время, группа, фамилия, баллы, число вопросов и
итог: сдан, не сдан или не завершен (тест оставлен до оценки или еще идет).
Для теста, оцененного несколько раз, показана последняя оценка.
Сданные лабораторные работы идут затем своей таблицей, по строке на студента,
его последняя сдача: дата и время, группа, фамилия, вариант, уровень, кодовая
комбинация ручного расчета, число верных полей и сколько раз работа сдана.
Без PATH читается отчет, который пишет программа, запущенная в этой папке:
отчет этой папки, если в ней есть база вопросов, иначе собственный отчет
пользователя.
С --csv строки выводятся файлом CSV с постоянной строкой заголовка на русском,
который электронная таблица в русской системе открывает двойным щелчком: UTF-8
с меткой порядка байтов, &quot;;&quot; между ячейками, числа с десятичной запятой,
CR LF после каждой строки (&quot;ikmdb report --csv DIR &gt; day.csv&quot;).
Оба файла папки читаются такими, какими были в один момент, взятый под
блокировкой отчета. Оборванные записи, поврежденные строки (нулевые байты,
мусор), строки вне записей и файлы, не являющиеся отчетом, указываются как
ФАЙЛ:СТРОКА в потоке ошибок; все целые записи вокруг них всё равно читаются.
Управляющие символы в текстах показываются кодом, как \x1b.
С --archive отчет каждой папки сначала переносится в конец ее архива
test_old.ikm под блокировкой отчета, каков бы ни был его размер. Копии
программы делают это сами после 10240 байт, только если им можно читать и
переименовывать отчет: так архивируется отчет преподавателя, в который
студенты могут только дописывать.
Код завершения 0, если всё прочитано, 1, если о чем-то сообщено.
</translation>
    </message>
    <message>
        <source>: note: </source>
        <translation>: примечание: </translation>
    </message>
    <message>
        <source>: warning: </source>
        <translation>: предупреждение: </translation>
    </message>
    <message>
        <source>: error: </source>
        <translation>: ошибка: </translation>
    </message>
    <message>
        <source>question %1: </source>
        <translation>вопрос %1: </translation>
    </message>
    <message>
        <source>ikmdb build: expected SOURCE and DIR (see &quot;ikmdb build --help&quot;)</source>
        <translation>ikmdb build: нужны SOURCE и DIR (см. &quot;ikmdb build --help&quot;)</translation>
    </message>
    <message>
        <source>ikmdb build: cannot read %1: %2</source>
        <translation>ikmdb build: не удается прочитать %1: %2</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>это папка</translation>
    </message>
    <message numerus="yes">
        <source>ikmdb build: %n error(s), nothing written</source>
        <translation>
            <numerusform>ikmdb build: %n ошибка, ничего не записано</numerusform>
            <numerusform>ikmdb build: %n ошибки, ничего не записано</numerusform>
            <numerusform>ikmdb build: %n ошибок, ничего не записано</numerusform>
        </translation>
    </message>
    <message>
        <source>ikmdb build: cannot write the database: %1</source>
        <translation>ikmdb build: не удается записать базу: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s), %1 per test: wrote %2, %3%4</source>
        <translation>
            <numerusform>%n вопрос, в тесте %1; записаны %2, %3%4</numerusform>
            <numerusform>%n вопроса, в тесте %1; записаны %2, %3%4</numerusform>
            <numerusform>%n вопросов, в тесте %1; записаны %2, %3%4</numerusform>
        </translation>
    </message>
    <message>
        <source> (no %1: the program asks %2)</source>
        <translation> (без %1: программа задает %2)</translation>
    </message>
    <message>
        <source>ikmdb %1: cannot read the database: %2</source>
        <translation>ikmdb %1: не удается прочитать базу: %2</translation>
    </message>
    <message>
        <source>ikmdb dump: expected DIR and optionally SOURCE (see &quot;ikmdb dump --help&quot;)</source>
        <translation>ikmdb dump: нужна DIR и, если угодно, SOURCE (см. &quot;ikmdb dump --help&quot;)</translation>
    </message>
    <message>
        <source>ikmdb dump: %1 has no question database (%2 and %3 are needed)</source>
        <translation>ikmdb dump: в %1 нет базы вопросов (нужны %2 и %3)</translation>
    </message>
    <message>
        <source>ikmdb dump: cannot write %1: %2</source>
        <translation>ikmdb dump: не удается записать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s) written to %1</source>
        <translation>
            <numerusform>%n вопрос записан в %1</numerusform>
            <numerusform>%n вопроса записаны в %1</numerusform>
            <numerusform>%n вопросов записано в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>ikmdb check: expected DIR (see &quot;ikmdb check --help&quot;)</source>
        <translation>ikmdb check: нужна DIR (см. &quot;ikmdb check --help&quot;)</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n error(s)</source>
        <translation>
            <numerusform>%1: %n ошибка</numerusform>
            <numerusform>%1: %n ошибки</numerusform>
            <numerusform>%1: %n ошибок</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: clean, %n question(s), %2 per test</source>
        <translation>
            <numerusform>%1: исправна, %n вопрос, в тесте %2</numerusform>
            <numerusform>%1: исправна, %n вопроса, в тесте %2</numerusform>
            <numerusform>%1: исправна, %n вопросов, в тесте %2</numerusform>
        </translation>
    </message>
    <message>
        <source>passed</source>
        <translation>сдан</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>не сдан</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>не завершен</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>нет такого файла или папки</translation>
    </message>
    <message>
        <source>cannot read it: %1</source>
        <translation>не удается прочитать: %1</translation>
    </message>
    <message>
        <source>the folder holds no test report (test.ikm or test_old.ikm)</source>
        <translation>в папке нет отчета о тестировании (test.ikm или test_old.ikm)</translation>
    </message>
    <message>
        <source>this is not a test report: it holds no record of a test</source>
        <translation>это не отчет о тестировании: в нем нет ни одной записи о тесте</translation>
    </message>
    <message>
        <source>a record cut short: its date, group or name is missing or damaged; the record is left out</source>
        <translation>оборванная запись: нет даты, группы или фамилии, либо они испорчены; запись пропущена</translation>
    </message>
    <message>
        <source>the questions of this grading break off at question %1; the result is counted</source>
        <translation>вопросы этой оценки обрываются на вопросе %1; результат учтен</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) (NUL bytes or too long), left out</source>
        <translation>
            <numerusform>%n поврежденная строка (нулевые байты или слишком длинная) пропущена</numerusform>
            <numerusform>%n поврежденные строки (нулевые байты или слишком длинные) пропущены</numerusform>
            <numerusform>%n поврежденных строк (нулевые байты или слишком длинные) пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>нет доступа к файлу</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>read beyond the end of the file</source>
        <translation>чтение за концом файла</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) belonging to no record, left out</source>
        <translation>
            <numerusform>%n строка вне записей пропущена</numerusform>
            <numerusform>%n строки вне записей пропущены</numerusform>
            <numerusform>%n строк вне записей пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>the date and time of the record cannot be read; the record is listed last</source>
        <translation>дату и время записи не удается прочитать; запись выведена последней</translation>
    </message>
    <message>
        <source>ikmdb report: unknown option &quot;%1&quot; (see &quot;ikmdb report --help&quot;)</source>
        <translation>ikmdb report: неизвестный ключ &quot;%1&quot; (см. &quot;ikmdb report --help&quot;)</translation>
    </message>
    <message>
        <source>date and time</source>
        <translation>дата и время</translation>
    </message>
    <message>
        <source>group</source>
        <translation>группа</translation>
    </message>
    <message>
        <source>name</source>
        <translation>фамилия</translation>
    </message>
    <message>
        <source>score</source>
        <translation>баллы</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>вопросов</translation>
    </message>
    <message>
        <source>result</source>
        <translation>итог</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>ikmdb: the question database of the ИКМ-30 coder lab

Usage:
  ikmdb build SOURCE DIR     compile a question source into Fat.IKM, VT1.IKM, N_Vopr.IKM in DIR
  ikmdb dump DIR [SOURCE]    turn the database in DIR back into a source (to SOURCE or the screen)
  ikmdb check DIR            check the database in DIR against every limit of the test
  ikmdb report [--csv] [--archive] [PATH...]  the test attempts recorded in test reports, one row each
  ikmdb key [--iterations N] the teacher&apos;s key for ikm30.ini, made from the teacher&apos;s password
  ikmdb COMMAND --help       help on one command

The source syntax is described in &quot;ikmdb build --help&quot;.
</source>
        <translation>ikmdb: база вопросов лабораторной работы «Кодер ЦСП ИКМ-30»

Вызов:
  ikmdb build SOURCE DIR     собрать исходный текст вопросов в Fat.IKM, VT1.IKM, N_Vopr.IKM в папке DIR
  ikmdb dump DIR [SOURCE]    превратить базу из папки DIR обратно в исходный текст (в файл SOURCE или на экран)
  ikmdb check DIR            проверить базу в папке DIR по всем ограничениям теста
  ikmdb report [--csv] [--archive] [PATH...]  попытки тестирования из отчетов о тестах, по строке на каждую
  ikmdb key [--iterations N] ключ преподавателя для ikm30.ini, из пароля преподавателя
  ikmdb КОМАНДА --help       справка по одной команде

Запись исходного текста описана в &quot;ikmdb build --help&quot;.
</translation>
    </message>
    <message>
        <source>Usage: ikmdb key [--iterations N]

Asks for the teacher&apos;s password twice, without showing it, and prints the
lines that make it the teacher&apos;s key in the settings file ikm30.ini:
  [teacher]
  key=pbkdf2-sha256$ITERATIONS$SALT$HASH
The key holds no password, only a PBKDF2-HMAC-SHA256 hash of it with a new
random 16-byte salt and ITERATIONS rounds: 150000 unless --iterations N
(1 to 5000000) says otherwise. The program reads the count from the key, so a
key with more rounds may be made at any time.
Put the lines into the system&apos;s settings file (/etc/ikm30/ikm30.ini on Linux,
C:\ProgramData\ikm30\ikm30.ini on Windows) in place of an earlier [teacher]
section; the lines that start with &quot;;&quot; are comments, so the whole output may
be appended to the file. With a key set, the program asks for the password
before the hidden switch on the menu opens the lab work, and before it shows
the whole test report or its summary.
When the input is no terminal, the password and its repetition are its first
two lines. Exit status 0 when the key was printed, 1 when the two passwords
differ or are empty, 2 on a wrong command line.
</source>
        <translation>Вызов: ikmdb key [--iterations N]

Дважды спрашивает пароль преподавателя, не показывая его, и выводит строки,
которые делают его ключом преподавателя в файле настроек ikm30.ini:
  [teacher]
  key=pbkdf2-sha256$ПОВТОРЕНИЯ$СОЛЬ$ХЕШ
Пароля в ключе нет, только его хеш PBKDF2-HMAC-SHA256 с новой случайной
солью из 16 байт и числом повторений ПОВТОРЕНИЯ: 150000, если --iterations N
(от 1 до 5000000) не задает другое. Программа берет число из самого ключа,
так что ключ с большим числом повторений можно сделать в любое время.
Строки вставляются в системный файл настроек (/etc/ikm30/ikm30.ini в Linux,
C:\ProgramData\ikm30\ikm30.ini в Windows) вместо прежнего раздела
[teacher]; строки, начинающиеся с &quot;;&quot;, - примечания, поэтому весь вывод можно
дописать в конец файла. Когда ключ задан, программа спрашивает пароль, прежде
чем скрытый переключатель в меню откроет выполнение работы, и прежде чем
показать весь отчет о тестировании или сводку по нему.
Если ввод идет не с терминала, пароль и его повтор - две первые строки ввода.
Код завершения 0, когда ключ выведен, 1, когда пароли не совпали или пусты,
2 при неверной командной строке.
</translation>
    </message>
    <message>
        <source>ikmdb key: --iterations needs a number (see &quot;ikmdb key --help&quot;)</source>
        <translation>ikmdb key: после --iterations нужно число (см. &quot;ikmdb key --help&quot;)</translation>
    </message>
    <message>
        <source>ikmdb key: unknown word &quot;%1&quot; (see &quot;ikmdb key --help&quot;)</source>
        <translation>ikmdb key: неизвестное слово &quot;%1&quot; (см. &quot;ikmdb key --help&quot;)</translation>
    </message>
    <message>
        <source>ikmdb key: --iterations takes a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>ikmdb key: --iterations принимает целое число от 1 до %1, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Teacher&apos;s password: </source>
        <translation>Пароль преподавателя: </translation>
    </message>
    <message>
        <source>ikmdb key: the input ended before the password; no key made</source>
        <translation>ikmdb key: ввод закончился раньше пароля; ключ не сделан</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Тот же пароль еще раз: </translation>
    </message>
    <message>
        <source>ikmdb key: the input ended before the password was repeated; no key made</source>
        <translation>ikmdb key: ввод закончился раньше повтора пароля; ключ не сделан</translation>
    </message>
    <message>
        <source>ikmdb key: the two passwords differ; no key made</source>
        <translation>ikmdb key: пароли не совпали; ключ не сделан</translation>
    </message>
    <message>
        <source>ikmdb key: the password is empty; no key made</source>
        <translation>ikmdb key: пароль пуст; ключ не сделан</translation>
    </message>
    <message>
        <source>ikmdb key: note: fewer than %1 iterations make the password quicker to guess from the key</source>
        <translation>ikmdb key: примечание: при числе повторений меньше %1 пароль быстрее подобрать по ключу</translation>
    </message>
    <message>
        <source>; The teacher&apos;s key, made by &quot;ikmdb key&quot;: PBKDF2-HMAC-SHA256, %1 iterations.
; It belongs in ikm30.ini under the heading [teacher], in place of an earlier key.</source>
        <translation>; Ключ преподавателя, сделанный &quot;ikmdb key&quot;: PBKDF2-HMAC-SHA256, повторений: %1.
; Он пишется в ikm30.ini под заголовком [teacher], вместо прежнего ключа.</translation>
    </message>
    <message>
        <source>ikmdb: unknown command &quot;%1&quot; (the commands are build, dump, check, report and key; see &quot;ikmdb --help&quot;)</source>
        <translation>ikmdb: неизвестная команда &quot;%1&quot; (команды: build, dump, check, report и key; см. &quot;ikmdb --help&quot;)</translation>
    </message>
    <message>
        <source>%1: the report was moved to the archive %2</source>
        <translation>%1: отчет перенесен в архив %2</translation>
    </message>
    <message>
        <source>%1: nothing was archived (no report, or it cannot be read and renamed here)</source>
        <translation>%1: ничего не заархивировано (отчета нет, или его здесь нельзя прочитать и переименовать)</translation>
    </message>
    <message>
        <source>variant</source>
        <translation>вариант</translation>
    </message>
    <message>
        <source>level</source>
        <translation>уровень</translation>
    </message>
    <message>
        <source>code word</source>
        <translation>кодовая комбинация</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верно</translation>
    </message>
    <message>
        <source>hand-ins</source>
        <translation>сдано раз</translation>
    </message>
    <message numerus="yes">
        <source>%n lab work(s) handed in</source>
        <translation>
            <numerusform>%n сданная работа</numerusform>
            <numerusform>%n сданные работы</numerusform>
            <numerusform>%n сданных работ</numerusform>
        </translation>
    </message>
</context>
</TS>
