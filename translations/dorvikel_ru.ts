<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Control panel of an FM receiver on the PC&apos;s parallel port: tuning, presets, power and mute, band scan, a port monitor and a sleep timer.</source>
        <translation>Панель управления FM-приёмником на параллельном порту компьютера: настройка, станции, питание и приглушение, сканирование диапазона, наблюдение за портом и таймер сна.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Reach the receiver through this parallel-port device (ppdev), such as /dev/parport1 for a second port or a PCIe card, instead of direct port access or /dev/parport0.</source>
        <translation>Обращаться к приёмнику через это устройство параллельного порта (ppdev), например /dev/parport1 для второго порта или платы PCIe, а не напрямую и не через /dev/parport0.</translation>
    </message>
    <message>
        <source>path</source>
        <translation>путь</translation>
    </message>
    <message>
        <source>Drive the built-in simulated receiver and touch no hardware.</source>
        <translation>Работать со встроенным имитатором приёмника, не трогая оборудование.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>--device and --simulate cannot go together</source>
        <translation>--device и --simulate нельзя указывать вместе</translation>
    </message>
    <message>
        <source>--device needs the path of a parallel-port device, such as /dev/parport1</source>
        <translation>--device требует путь к устройству параллельного порта, например /dev/parport1</translation>
    </message>
    <message>
        <source>Report what the program finds of the parallel port (each way to it, the ports the kernel knows, warnings, the registers as pin levels) and exit: 0 when a real port would be used, 1 when only the simulated receiver is left. Needs no display.</source>
        <translation>Сообщить, что программа знает о параллельном порте (каждый путь к нему, порты, известные ядру, предупреждения, регистры как уровни на контактах), и выйти: 0, если будет использован настоящий порт, 1, если остался только имитатор приёмника. Дисплей не нужен.</translation>
    </message>
    <message>
        <source>--diagnose reports on a real port and --simulate touches none: leave one of them out</source>
        <translation>--diagnose сообщает о настоящем порте, а --simulate не трогает никакого: уберите один из них</translation>
    </message>
    <message>
        <source>--diagnose only reports on the port, and no panel would carry out --tune, --station, --power or --mute: leave them out, or --diagnose</source>
        <translation>--diagnose только сообщает о порте, и ни одна панель не выполнит --tune, --station, --power или --mute: уберите их или --diagnose</translation>
    </message>
    <message>
        <source>Use the station list in this file instead of the one in $XDG_CONFIG_HOME/dorvikel/stations (a home list and a cottage list).</source>
        <translation>Взять список станций из этого файла вместо $XDG_CONFIG_HOME/dorvikel/stations (список для дома и список для дачи).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>--stations needs the path of a station list file</source>
        <translation>--stations нужен путь к файлу со списком станций</translation>
    </message>
    <message>
        <source>Open the trace window at start: each line of the port read, high and low over time (also Ctrl+T in the window).</source>
        <translation>Открыть временную диаграмму порта при запуске: каждая линия читаемого порта, высокий и низкий уровень во времени (также Ctrl+T в окне).</translation>
    </message>
    <message>
        <source>Record every change the port monitor reads, from start to close, and save it then in this file: a .vcd file (value change dump, for GTKWave or PulseView) or a .csv file (time in ms, port, value). With -, the value change dump goes to standard output as it is read, for a reader that shows it live: | shmidcat | gtkwave -v -I, or | sigrok-cli -I vcd -i -.</source>
        <translation>Записывать каждое изменение, прочитанное монитором порта, от запуска до закрытия и тогда сохранить запись в этот файл: файл .vcd (дамп изменений значений, для GTKWave или PulseView) или файл .csv (время в мс, порт, значение). С - дамп изменений значений идёт на стандартный вывод по мере чтения, для программы, которая показывает его вживую: | shmidcat | gtkwave -v -I или | sigrok-cli -I vcd -i -.</translation>
    </message>
    <message>
        <source>How a value change dump shows the ticks the monitor missed: x, unknown, as GTKWave draws it (the default), or hold, the last level held, for sigrok and PulseView, which draw x as 0. The wire monitor.gap is 1 through them either way.</source>
        <translation>Как дамп изменений значений показывает такты, пропущенные монитором: x — неизвестно, как это рисует GTKWave (по умолчанию), или hold — удерживается последний уровень, для sigrok и PulseView, которые рисуют x как 0. Провод monitor.gap в обоих случаях равен 1 на всём пропуске.</translation>
    </message>
    <message>
        <source>--record-gaps takes x or hold, not &apos;%1&apos;</source>
        <translation>--record-gaps принимает x или hold, а не «%1»</translation>
    </message>
    <message>
        <source>--record-gaps is for a value change dump (.vcd or -): a .csv recording marks each gap in a row of its own</source>
        <translation>--record-gaps относится к дампу изменений значений (.vcd или -): запись .csv отмечает каждый пропуск отдельной строкой</translation>
    </message>
    <message>
        <source>--record needs a file named %1, or - for standard output, not &apos;%2&apos;</source>
        <translation>--record требует файл с именем на %1 либо - для стандартного вывода, а не «%2»</translation>
    </message>
    <message>
        <source>Usage: dorvikel [--device path | --simulate] [--stations file] %1 [--record file|-] [--record-gaps x|hold] [--trace]</source>
        <translation>Использование: dorvikel [--device путь | --simulate] [--stations файл] %1 [--record файл|-] [--record-gaps x|hold] [--trace]</translation>
    </message>
</context>
<context>
    <name>Diagnosis</name>
    <message>
        <source>granted</source>
        <translation>разрешён</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>отказано: %1</translation>
    </message>
    <message>
        <source>not tried</source>
        <translation>не пробовали</translation>
    </message>
    <message>
        <source>direct port access: %1</source>
        <translation>прямой доступ к портам: %1</translation>
    </message>
    <message>
        <source>the kernel tells nothing (its parport module is not loaded)</source>
        <translation>ядро ничего не сообщает (его модуль parport не загружен)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>%1 at %2, modes %3, device %4</source>
        <translation>%1 по адресу %2, режимы %3, устройство %4</translation>
    </message>
    <message>
        <source>not read: only the simulated receiver is left</source>
        <translation>не прочитаны: остался только имитатор приёмника</translation>
    </message>
    <message>
        <source>DORVIKEL %1: what the program finds of the parallel port</source>
        <translation>DORVIKEL %1: что программа находит о параллельном порте</translation>
    </message>
    <message>
        <source>Ways to the port</source>
        <translation>Пути к порту</translation>
    </message>
    <message>
        <source>Parallel ports the kernel knows</source>
        <translation>Параллельные порты, известные ядру</translation>
    </message>
    <message>
        <source>The panel would use</source>
        <translation>Панель использовала бы</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Registers, read once (pins: DB-25)</source>
        <translation>Регистры, прочитанные один раз (контакты: DB-25)</translation>
    </message>
    <message>
        <source>data</source>
        <translation>данные</translation>
    </message>
    <message>
        <source>status</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>control</source>
        <translation>управление</translation>
    </message>
</context>
<context>
    <name>FindStationsDialog</name>
    <message>
        <source>Find stations</source>
        <translation>Поиск станций</translation>
    </message>
    <message>
        <source>Every code is tuned to in turn and the carrier pin read after each step&apos;s wait. The tuning goes back to where it was at the end.</source>
        <translation>Приёмник настраивается на каждый код по очереди, и после ожидания каждого шага читается вывод несущей. В конце настройка возвращается туда, где была.</translation>
    </message>
    <message>
        <source>Code reached</source>
        <translation>Пройденный код</translation>
    </message>
    <message>
        <source>Code %v of 255</source>
        <translation>Код %v из 255</translation>
    </message>
    <message>
        <source>Stations found</source>
        <translation>Найденные станции</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>No code showed a carrier. Is the receiver on, and is the carrier pin in the settings the one its carrier signal is wired to?</source>
        <translation>Ни на одном коде не было несущей. Включён ли приёмник, и тот ли вывод несущей указан в настройках, к которому подведён её сигнал?</translation>
    </message>
    <message numerus="yes">
        <source>%n station(s) found. Untick those you do not want and edit the names (F2), then add them to your list.</source>
        <translation>
            <numerusform>Найдена %n станция. Снимите отметку с ненужных и исправьте названия (F2), затем добавьте их в свой список.</numerusform>
            <numerusform>Найдено %n станции. Снимите отметку с ненужных и исправьте названия (F2), затем добавьте их в свой список.</numerusform>
            <numerusform>Найдено %n станций. Снимите отметку с ненужных и исправьте названия (F2), затем добавьте их в свой список.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your list will hold the ticked stations in place of the built-in ones.</source>
        <translation>Отмеченные станции займут в вашем списке место встроенных.</translation>
    </message>
    <message>
        <source>Already in your list</source>
        <translation>Уже есть в вашем списке</translation>
    </message>
    <message>
        <source>&amp;Add to the list</source>
        <translation>&amp;Добавить в список</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Код %1</translation>
    </message>
    <message>
        <source>the list would hold more than %1 stations: untick some</source>
        <translation>в списке оказалось бы больше %1 станций: снимите отметку с некоторых</translation>
    </message>
    <message>
        <source>Row %1: %2. Nothing was added.</source>
        <translation>Строка %1: %2. Ничего не добавлено.</translation>
    </message>
    <message>
        <source>No station is ticked: tick those to add, or close.</source>
        <translation>Ни одна станция не отмечена: отметьте те, что добавить, или закройте окно.</translation>
    </message>
    <message>
        <source>The station file has a fault now: nothing was added. Mend the file first.</source>
        <translation>В файле станций сейчас ошибка: ничего не добавлено. Сначала исправьте файл.</translation>
    </message>
</context>
<context>
    <name>FindStationsOffer</name>
    <message>
        <source>Find stations</source>
        <translation>Поиск станций</translation>
    </message>
    <message>
        <source>The settings name the carrier pin, and you keep no station list yet. Find the stations on your band now? The sweep tunes to every code once, in about %1 s.</source>
        <translation>В настройках указан вывод несущей, а своего списка станций у вас ещё нет. Найти станции вашего диапазона сейчас? Поиск настроится на каждый код по разу, примерно за %1 с.</translation>
    </message>
    <message>
        <source>&amp;Find stations...</source>
        <translation>&amp;Найти станции...</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
</context>
<context>
    <name>PortLossNotice</name>
    <message>
        <source>The panel now drives its built-in simulated receiver; restart it to use the port again.</source>
        <translation>Теперь панель работает со встроенным имитатором приёмника; чтобы снова работать с портом, перезапустите её.</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>simulated receiver (--simulate: no hardware is touched)</source>
        <translation>имитатор приёмника (--simulate: оборудование не используется)</translation>
    </message>
    <message>
        <source>dorvikel: could not write to standard output (%1).
</source>
        <translation>dorvikel: не удалось записать в стандартный вывод (%1).
</translation>
    </message>
    <message>
        <source>dorvikel: there is no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty).
Start it in the desktop session on this machine&apos;s own screen, or from another computer with ssh -X to this one. To try it without the receiver: dorvikel --simulate
</source>
        <translation>dorvikel: нет дисплея, на котором можно показать окно (DISPLAY и WAYLAND_DISPLAY пусты).
Запустите программу в сеансе рабочего стола на собственном экране этого компьютера или с другого компьютера через ssh -X. Чтобы попробовать её без приёмника: dorvikel --simulate
</translation>
    </message>
    <message>
        <source>dorvikel: the display could not be opened (%1).
Start it in the desktop session on this machine&apos;s own screen, or from another computer with ssh -X to this one.
</source>
        <translation>dorvikel: не удалось открыть дисплей (%1).
Запустите программу в сеансе рабочего стола на собственном экране этого компьютера или с другого компьютера через ssh -X.
</translation>
    </message>
    <message>
        <source>dorvikel: the session bus (DBUS_SESSION_BUS_ADDRESS) could not be reached or did not answer within 3 s, so the panel starts without the desktop&apos;s media controls and a second start&apos;s commands. Start it again once the bus answers to have them.
</source>
        <translation>dorvikel: сеансовая шина (DBUS_SESSION_BUS_ADDRESS) недоступна или не ответила за 3 с, поэтому панель запускается без медиаэлементов рабочего стола и без команд повторного запуска. Чтобы они работали, запустите панель снова, когда шина будет отвечать.
</translation>
    </message>
</context>
<context>
    <name>RecordToFile</name>
    <message>
        <source>dorvikel: the trace was saved in %1 instead.
</source>
        <translation>dorvikel: запись вместо этого сохранена в %1.
</translation>
    </message>
    <message>
        <source>dorvikel: the trace could not be saved anywhere, not even in the temporary directory %1.
</source>
        <translation>dorvikel: запись не удалось сохранить нигде, даже во временном каталоге %1.
</translation>
    </message>
</context>
<context>
    <name>RecordToStream</name>
    <message>
        <source>dorvikel: the program reading standard output took nothing of the recording for too long (8 MiB waited), so the recording to it ended; the panel goes on. Record again with a reader that keeps up.
</source>
        <translation>dorvikel: программа, читающая стандартный вывод, слишком долго ничего не забирала из записи (накопилось 8 МиБ), поэтому запись в неё прекращена; панель продолжает работу. Запишите снова с программой, которая успевает читать.
</translation>
    </message>
    <message>
        <source>dorvikel: the program reading standard output did not take the end of the recording within a second; it ends without it.
</source>
        <translation>dorvikel: программа, читающая стандартный вывод, не забрала конец записи за секунду; запись заканчивается без него.
</translation>
    </message>
    <message>
        <source>dorvikel: standard output was closed (the program reading it ended), so the recording to it ended; the panel goes on. Start the panel again with --record to record anew.
</source>
        <translation>dorvikel: стандартный вывод закрыт (читавшая его программа завершилась), поэтому запись в него прекращена; панель продолжает работу. Чтобы записать заново, запустите панель снова с --record.
</translation>
    </message>
    <message>
        <source>dorvikel: the recording could not be written to standard output (%1), so it ended; the panel goes on.
</source>
        <translation>dorvikel: запись не удалось вывести на стандартный вывод (%1), поэтому она прекращена; панель продолжает работу.
</translation>
    </message>
</context>
<context>
    <name>SleepTimeLeft</name>
    <message>
        <source>switches off at %1, in %2 min</source>
        <translation>выключится в %1, через %2 мин</translation>
    </message>
</context>
<context>
    <name>StationMenu</name>
    <message>
        <source>Station list</source>
        <translation>Список станций</translation>
    </message>
    <message>
        <source>The station file has a fault: mend it to change the list</source>
        <translation>В файле станций ошибка: исправьте его, чтобы менять список</translation>
    </message>
    <message>
        <source>&amp;Save code %1 as a station...</source>
        <translation>&amp;Сохранить код %1 как станцию...</translation>
    </message>
    <message>
        <source>&amp;Rename %1...</source>
        <translation>&amp;Переименовать %1...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Переименовать...</translation>
    </message>
    <message>
        <source>Re&amp;move %1</source>
        <translation>&amp;Удалить %1</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Переместить &amp;выше</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Переместить &amp;ниже</translation>
    </message>
    <message>
        <source>Save as a station</source>
        <translation>Сохранить как станцию</translation>
    </message>
    <message>
        <source>Name of the station on code %1:</source>
        <translation>Название станции на коде %1:</translation>
    </message>
    <message>
        <source>Rename the station</source>
        <translation>Переименовать станцию</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое название:</translation>
    </message>
    <message>
        <source>The station list holds %1 stations now, as many as it can: nothing was saved. Remove a station first.</source>
        <translation>В списке уже %1 станций, больше он не вмещает: ничего не сохранено. Сначала удалите станцию.</translation>
    </message>
    <message>
        <source>The station file has a fault now: nothing was changed. Mend the file first.</source>
        <translation>В файле станций теперь ошибка: ничего не изменено. Сначала исправьте файл.</translation>
    </message>
    <message>
        <source>The station list changed meanwhile and no longer holds &apos;%1&apos; on code %2: nothing was changed. Pick the station again.</source>
        <translation>Список станций тем временем изменился, и в нём больше нет «%1» на коде %2: ничего не изменено. Выберите станцию снова.</translation>
    </message>
    <message>
        <source>U&amp;ndo remove &apos;%1&apos;</source>
        <translation>&amp;Отменить удаление «%1»</translation>
    </message>
    <message>
        <source>The station list changed since the removal: nothing was put back. Save the station again from its code.</source>
        <translation>Список станций изменился после удаления: ничего не возвращено. Сохраните станцию снова по её коду.</translation>
    </message>
    <message>
        <source>&amp;Save code %1 (%2) as a station...</source>
        <translation>&amp;Сохранить код %1 (%2) как станцию...</translation>
    </message>
    <message>
        <source>&amp;This station is at … MHz</source>
        <translation>&amp;Эта станция на … МГц</translation>
    </message>
    <message>
        <source>This station is at … MHz</source>
        <translation>Эта станция на … МГц</translation>
    </message>
    <message>
        <source>Frequency of %1 (code %2, sent %3) in MHz, as 101.4:</source>
        <translation>Частота станции %1 (код %2, послано %3) в МГц, например 101.4:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a frequency from 30 to 300 MHz.</source>
        <translation>«%1» — не частота от 30 до 300 МГц.</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Seek u&amp;p</source>
        <translation>Поиск ввер&amp;х</translation>
    </message>
    <message>
        <source>Seek do&amp;wn</source>
        <translation>Поиск вни&amp;з</translation>
    </message>
    <message>
        <source>&amp;Find stations...</source>
        <translation>На&amp;йти станции...</translation>
    </message>
    <message>
        <source>&amp;Find stations: name the carrier pin in the settings first</source>
        <translation>На&amp;йти станции: сначала укажите в настройках вывод несущей</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Change log</source>
        <translation>Журнал изменений</translation>
    </message>
    <message>
        <source>Each change of the port value, with the time</source>
        <translation>Каждое изменение значения порта, со временем</translation>
    </message>
    <message>
        <source>Value read from the port</source>
        <translation>Значение, прочитанное из порта</translation>
    </message>
    <message>
        <source>Port to read</source>
        <translation>Порт для чтения</translation>
    </message>
    <message>
        <source>888 data, 889 status, 890 control, or any port number</source>
        <translation>888 — данные, 889 — состояние, 890 — управление, или любой номер порта</translation>
    </message>
    <message>
        <source>Log changes</source>
        <translation>Записывать изменения</translation>
    </message>
    <message>
        <source>Log every change of the port value</source>
        <translation>Записывать в журнал каждое изменение значения порта</translation>
    </message>
    <message>
        <source>Invert the tuning code</source>
        <translation>Инвертировать код настройки</translation>
    </message>
    <message>
        <source>Send the tuning code with every bit inverted</source>
        <translation>Передавать код настройки с инвертированными битами</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Радиостанция</translation>
    </message>
    <message>
        <source>Tune to a preset station</source>
        <translation>Настроиться на одну из заданных станций</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Tuning code sent to the receiver, 0 to 255</source>
        <translation>Код настройки для приёмника, от 0 до 255</translation>
    </message>
    <message>
        <source>Tuning code sent</source>
        <translation>Переданный код настройки</translation>
    </message>
    <message>
        <source>The code last sent to the receiver</source>
        <translation>Код, последним переданный приёмнику</translation>
    </message>
    <message>
        <source>Sleep delay in minutes</source>
        <translation>Задержка сна в минутах</translation>
    </message>
    <message>
        <source>Minutes until the sleep timer switches off</source>
        <translation>Минуты до выключения по таймеру сна</translation>
    </message>
    <message>
        <source>Scan speed</source>
        <translation>Скорость сканирования</translation>
    </message>
    <message>
        <source>Milliseconds between two steps of the scan</source>
        <translation>Миллисекунды между двумя шагами сканирования</translation>
    </message>
    <message>
        <source>Tune up</source>
        <translation>Настройка вверх</translation>
    </message>
    <message>
        <source>Tune one step up</source>
        <translation>Настроить на шаг вверх</translation>
    </message>
    <message>
        <source>Tune down</source>
        <translation>Настройка вниз</translation>
    </message>
    <message>
        <source>Tune one step down</source>
        <translation>Настроить на шаг вниз</translation>
    </message>
    <message>
        <source>Sleep timer on</source>
        <translation>Таймер сна включён</translation>
    </message>
    <message>
        <source>Switch off after the sleep delay</source>
        <translation>Выключить по истечении задержки сна</translation>
    </message>
    <message>
        <source>Sleep timer off</source>
        <translation>Таймер сна выключен</translation>
    </message>
    <message>
        <source>Keep playing: no sleep delay</source>
        <translation>Продолжать работу без таймера сна</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Mute the receiver, or sound it again</source>
        <translation>Приглушить приёмник или снова включить звук</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Switch the receiver on or off</source>
        <translation>Включить или выключить приёмник</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop the scan</source>
        <translation>Остановить сканирование</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Порт: %1</translation>
    </message>
    <message>
        <source>The byte last read from the port named beside it</source>
        <translation>Байт, последним прочитанный из порта, указанного рядом</translation>
    </message>
    <message numerus="yes">
        <source>%n data line(s) not recorded while the log was full</source>
        <translation>
            <numerusform>%n строка данных не записана, пока журнал был полон</numerusform>
            <numerusform>%n строки данных не записаны, пока журнал был полон</numerusform>
            <numerusform>%n строк данных не записано, пока журнал был полон</numerusform>
        </translation>
    </message>
    <message>
        <source>carrier at code %1 (%2)</source>
        <translation>несущая на коде %1 (%2)</translation>
    </message>
    <message>
        <source>carrier at code %1</source>
        <translation>несущая на коде %1</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 МГц</translation>
    </message>
    <message>
        <source>Scan the band upwards; with Shift, downwards</source>
        <translation>Сканировать диапазон вверх; с Shift — вниз</translation>
    </message>
</context>
<context>
    <name>TraceOpening</name>
    <message>
        <source>%1 or the context menu: the trace of the port over time</source>
        <translation>%1 или контекстное меню: временная диаграмма порта</translation>
    </message>
    <message>
        <source>Trace of the port</source>
        <translation>Временная диаграмма порта</translation>
    </message>
</context>
<context>
    <name>TuningFacts</name>
    <message>
        <source>code %1, sent %2 (inverted)</source>
        <translation>код %1, послано %2 (инвертировано)</translation>
    </message>
    <message>
        <source>code %1, sent %2</source>
        <translation>код %1, послано %2</translation>
    </message>
</context>
<context>
    <name>UserFilesToWindow</name>
    <message>
        <source>Scan goes on over every code as without the file until it is mended.</source>
        <translation>Пока файл не исправлен, сканирование проходит все коды, как без него.</translation>
    </message>
    <message>
        <source>The settings in use stay as they are until the file is mended.</source>
        <translation>Пока файл не исправлен, действуют прежние настройки.</translation>
    </message>
</context>
<context>
    <name>io</name>
    <message>
        <source>Could not drop capabilities: %1</source>
        <translation>Не удалось отказаться от привилегий: %1</translation>
    </message>
    <message>
        <source>This machine has no x86 I/O space to read from.</source>
        <translation>На этой машине нет пространства ввода-вывода x86, из которого можно читать.</translation>
    </message>
    <message>
        <source>This machine has no x86 I/O space to write to.</source>
        <translation>На этой машине нет пространства ввода-вывода x86, в которое можно писать.</translation>
    </message>
    <message>
        <source>Port %1 cannot be read through %2: the parallel-port device reaches only ports 888, 889 and 890. Give the program direct port access to use other ports.</source>
        <translation>Порт %1 нельзя прочитать через %2: устройство параллельного порта даёт доступ только к портам 888, 889 и 890. Чтобы работать с другими портами, дайте программе прямой доступ к портам.</translation>
    </message>
    <message>
        <source>Port %1 cannot be written through %2: the parallel-port device reaches only ports 888, 889 and 890. Give the program direct port access to use other ports.</source>
        <translation>В порт %1 нельзя писать через %2: устройство параллельного порта даёт доступ только к портам 888, 889 и 890. Чтобы работать с другими портами, дайте программе прямой доступ к портам.</translation>
    </message>
    <message>
        <source>%1 failed (%2: %3). Check that the parallel-port adapter is still connected.</source>
        <translation>Сбой %1 (%2: %3). Проверьте, что адаптер параллельного порта по-прежнему подключён.</translation>
    </message>
    <message>
        <source>Direct port access was refused (%1).</source>
        <translation>В прямом доступе к портам отказано (%1).</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 could not be claimed (%2).</source>
        <translation>Не удалось занять %1 (%2).</translation>
    </message>
    <message>
        <source>%1 is in use by another program: it was still claimed after %2. Another DORVIKEL may be running; close it, or the other program, and start DORVIKEL again.</source>
        <translation>%1 занят другой программой: он не освободился и через %2. Возможно, уже запущен другой DORVIKEL; закройте его или другую программу и запустите DORVIKEL снова.</translation>
    </message>
    <message>
        <source>%1 could not be opened (%2).</source>
        <translation>Не удалось открыть %1 (%2).</translation>
    </message>
    <message>
        <source>%1 would not drive its data lines (%2).</source>
        <translation>%1 не переключил линии данных на выход (%2).</translation>
    </message>
    <message>
        <source>direct port access</source>
        <translation>прямой доступ к портам</translation>
    </message>
    <message>
        <source>simulated receiver</source>
        <translation>имитатор приёмника</translation>
    </message>
    <message>
        <source>Could not give up direct port access (%1).</source>
        <translation>Не удалось отказаться от прямого доступа к портам (%1).</translation>
    </message>
    <message>
        <source>The port server that holds direct port access has ended (%1).</source>
        <translation>Сервер портов, который держит прямой доступ к портам, завершился (%1).</translation>
    </message>
    <message>
        <source>Port %1 cannot be written: direct port access writes only the receiver&apos;s ports 888, 889 and 890.</source>
        <translation>В порт %1 нельзя записать: прямой доступ пишет только в порты приёмника 888, 889 и 890.</translation>
    </message>
    <message>
        <source>it closed its socket</source>
        <translation>он закрыл свой сокет</translation>
    </message>
    <message>
        <source>The port server could not be started (%1).</source>
        <translation>Не удалось запустить сервер портов (%1).</translation>
    </message>
    <message>
        <source>The port server could not give up its capabilities, so direct port access is not used.</source>
        <translation>Сервер портов не смог отказаться от своих привилегий, поэтому прямой доступ к портам не используется.</translation>
    </message>
    <message>
        <source>DORVIKEL drives the port with direct port access, but:</source>
        <translation>DORVIKEL управляет портом прямым доступом, но:</translation>
    </message>
    <message>
        <source>The kernel knows no parallel port, so direct access drives empty I/O space at %1: nothing reaches a receiver. Check the cable and the port in the firmware&apos;s settings.</source>
        <translation>Ядро не знает ни одного параллельного порта, поэтому прямой доступ пишет в пустое пространство ввода-вывода по адресу %1: до приёмника ничего не доходит. Проверьте кабель и порт в настройках прошивки.</translation>
    </message>
    <message>
        <source>The first parallel port the kernel knows, %1, is at %2, not at %3: direct access drives empty I/O space or another device there, not the receiver. Start the program with --device %4 to reach the port that exists.</source>
        <translation>Первый параллельный порт, известный ядру, %1, находится по адресу %2, а не %3: прямой доступ пишет там в пустое пространство ввода-вывода или в другое устройство, а не в приёмник. Запустите программу с --device %4, чтобы обращаться к существующему порту.</translation>
    </message>
    <message>
        <source>%1 at %2 can turn its data lines into inputs (modes %3): Power&apos;s 0x3A sets bit 5 of its control register, which does that under direct access, so the tuning code stops reaching the receiver. Set the port to SPP (&quot;Normal&quot;) in the firmware&apos;s settings, or start the program with --device %4, which keeps bit 5 clear.</source>
        <translation>%1 по адресу %2 может переключать линии данных на вход (режимы %3): 0x3A кнопки Power устанавливает бит 5 регистра управления, и при прямом доступе это происходит, так что код настройки перестаёт доходить до приёмника. Установите порт в режим SPP («Normal») в настройках прошивки или запустите программу с --device %4, которое держит бит 5 сброшенным.</translation>
    </message>
    <message>
        <source>high</source>
        <translation>высокий</translation>
    </message>
    <message>
        <source>low</source>
        <translation>низкий</translation>
    </message>
    <message>
        <source>pin %1 %2 %3</source>
        <translation>контакт %1 %2 %3</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so the receiver keeps the control byte the kernel set when the port was claimed. Make it readable, or delete it.</source>
        <translation>Не удалось прочитать %1 (%2), поэтому у приёмника остаётся управляющий байт, записанный ядром при захвате порта. Сделайте файл доступным для чтения или удалите его.</translation>
    </message>
    <message>
        <source>neither XDG_STATE_HOME nor HOME names an absolute folder</source>
        <translation>ни XDG_STATE_HOME, ни HOME не указывает абсолютный путь к папке</translation>
    </message>
    <message>
        <source>The receiver&apos;s control byte could not be kept for the next start (%1), so that start will leave the port as the kernel sets it. Check that the folder can be written; the panel works on meanwhile.</source>
        <translation>Не удалось сохранить управляющий байт приёмника для следующего запуска (%1), поэтому при следующем запуске в порту останется байт, который запишет ядро. Проверьте, что в папку можно писать; панель тем временем работает дальше.</translation>
    </message>
    <message>
        <source>give the program direct port access:
    %1</source>
        <translation>дайте программе прямой доступ к портам:
    %1</translation>
    </message>
    <message>
        <source>give direct port access to a copy of the program that only root can change, and start that copy (the program refuses it from a file or a folder that other users can change):
    %1
    %2</source>
        <translation>дайте прямой доступ к портам копии программы, которую может изменить только root, и запускайте эту копию (программа отказывается от него, если её файл или папку могут изменить другие пользователи):
    %1
    %2</translation>
    </message>
    <message>
        <source>DORVIKEL could not reach the parallel port, so the panel now drives its built-in simulated receiver.

%1
To reach the real receiver, either %2
or add your user to the group that owns %3 (usually lp) and log in again:
    %4
</source>
        <translation>DORVIKEL не смог обратиться к параллельному порту, поэтому панель работает со встроенным имитатором приёмника.

%1
Чтобы работать с настоящим приёмником, либо %2
либо добавьте своего пользователя в группу, которой принадлежит %3 (обычно lp), и войдите в систему заново:
    %4
</translation>
    </message>
    <message>
        <source>Direct port access was refused: %1</source>
        <translation>В прямом доступе к портам отказано: %1</translation>
    </message>
    <message>
        <source>%1 is no longer the file the program was started from.</source>
        <translation>%1 — уже не тот файл, из которого была запущена программа.</translation>
    </message>
    <message>
        <source>the folder %1 could not be examined (%2).</source>
        <translation>не удалось проверить папку %1 (%2).</translation>
    </message>
    <message>
        <source>%1 lies in the folder %2, which users other than root can change (owner %3, mode %4), so the file could be replaced there.</source>
        <translation>%1 лежит в папке %2, которую могут изменить пользователи помимо root (владелец %3, права %4), поэтому файл там можно подменить.</translation>
    </message>
    <message>
        <source>the program&apos;s own file could not be examined (%1).</source>
        <translation>не удалось проверить собственный файл программы (%1).</translation>
    </message>
    <message>
        <source>%1 is owned by user %2, not by root, and its owner could change it and keep the capability.</source>
        <translation>%1 принадлежит пользователю %2, а не root, и владелец может изменить его, сохранив привилегию.</translation>
    </message>
    <message>
        <source>%1 can be written by users other than root (mode %2).</source>
        <translation>в %1 могут писать пользователи помимо root (права %2).</translation>
    </message>
    <message>
        <source>%1, line %2: not what this program keeps (a control byte such as 0x0B, then perhaps a line such as data 0xC5 inverted), so it is ignored and the receiver keeps the control byte the kernel set when the port was claimed. The next press of Power or MUTE replaces it.</source>
        <translation>%1, строка %2: это не то, что сохраняет эта программа (управляющий байт вида 0x0B, затем, возможно, строка вида data 0xC5 inverted), поэтому файл не используется и у приёмника остаётся управляющий байт, записанный ядром при захвате порта. Следующее нажатие Power или MUTE заменит файл.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so &quot;инв&quot; starts unchecked and the slider at the byte the port holds. Make it readable, or delete it.</source>
        <translation>Не удалось прочитать %1 (%2), поэтому флажок «инв» при запуске снят, а ползунок стоит на байте, который держит порт. Сделайте файл доступным для чтения или удалите его.</translation>
    </message>
    <message>
        <source>%1, line %2: not what this program keeps (a control byte such as 0x0B, then a line such as data 0xC5 inverted), so it is ignored: &quot;инв&quot; starts unchecked and the slider at the byte the port holds. The panel&apos;s close replaces it.</source>
        <translation>%1, строка %2: это не то, что сохраняет эта программа (управляющий байт вида 0x0B, затем строка вида data 0xC5 inverted), поэтому файл не используется: флажок «инв» при запуске снят, а ползунок стоит на байте, который держит порт. При закрытии панели файл будет заменён.</translation>
    </message>
    <message>
        <source>Whether the tuning byte was inverted could not be kept for the next start (%1), so that start shows &quot;инв&quot; unchecked. Check that the folder can be written; the panel works on meanwhile.</source>
        <translation>Не удалось сохранить для следующего запуска, был ли байт настройки инвертирован (%1), поэтому при том запуске флажок «инв» будет снят. Проверьте, что в папку можно писать; панель пока работает дальше.</translation>
    </message>
</context>
<context>
    <name>remote</name>
    <message>
        <source>code</source>
        <translation>код</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>Switch the receiver on or off with the Power button; already in that state, nothing is written.</source>
        <translation>Включить или выключить приёмник кнопкой Power; если он уже в этом состоянии, ничего не записывается.</translation>
    </message>
    <message>
        <source>Mute or unmute with the MUTE button; already in that state, nothing is written.</source>
        <translation>Выключить или включить звук кнопкой MUTE; если он уже в этом состоянии, ничего не записывается.</translation>
    </message>
    <message>
        <source>--tune needs a code from 0 to 255, not &apos;%1&apos;</source>
        <translation>--tune требует код от 0 до 255, а не «%1»</translation>
    </message>
    <message>
        <source>--station needs a station&apos;s name or its place in the list</source>
        <translation>--station требует имя станции или её место в списке</translation>
    </message>
    <message>
        <source>--%1 takes on or off, not &apos;%2&apos;</source>
        <translation>--%1 принимает on или off, а не «%2»</translation>
    </message>
    <message>
        <source>dorvikel: a panel is already running in this session; it is brought to the front.
</source>
        <translation>dorvikel: панель уже запущена в этом сеансе; она выведена на передний план.
</translation>
    </message>
    <message>
        <source>dorvikel: there is no station &apos;%1&apos;; the list: %2 (or a place in it, 1 to %3).
</source>
        <translation>dorvikel: станции «%1» нет; список: %2 (или место в нём, от 1 до %3).
</translation>
    </message>
    <message>
        <source>dorvikel: the running panel did not answer (%1).
</source>
        <translation>dorvikel: запущенная панель не ответила (%1).
</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Код %1</translation>
    </message>
    <message>
        <source>dorvikel: another program (process %1) holds the name %2 on the session bus, so the desktop&apos;s media controls and keys reach it, not this panel; a second start&apos;s commands still reach the panel. Close that program and start the panel again to use them.
</source>
        <translation>dorvikel: другая программа (процесс %1) занимает имя %2 на сеансовой шине, поэтому медиаэлементы и мультимедийные клавиши рабочего стола обращаются к ней, а не к этой панели; команды повторного запуска по-прежнему доходят до панели. Закройте ту программу и запустите панель снова, чтобы пользоваться ими.
</translation>
    </message>
    <message>
        <source>dorvikel: the session bus refused the name %1 (%2), so the desktop&apos;s media controls and keys do not reach this panel; a second start&apos;s commands still do.
</source>
        <translation>dorvikel: сеансовая шина отказала в имени %1 (%2), поэтому медиаэлементы и мультимедийные клавиши рабочего стола не доходят до этой панели; команды повторного запуска по-прежнему доходят.
</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Вызов %1 не удался: %2</translation>
    </message>
    <message>
        <source>dorvikel: the running panel could not carry out the command (%1).
</source>
        <translation>dorvikel: запущенная панель не смогла выполнить команду (%1).
</translation>
    </message>
    <message>
        <source>A media control or command failed: %1</source>
        <translation>Команда медиаэлемента или командной строки не выполнена: %1</translation>
    </message>
    <message>
        <source>Pick this station from the list, by its name or its place in the list (from 1), as a pick with the mouse does.</source>
        <translation>Выбрать эту станцию из списка, по её имени или месту в списке (начиная с 1), как при выборе мышью.</translation>
    </message>
    <message>
        <source>no answer within %1 s</source>
        <translation>нет ответа за %1 с</translation>
    </message>
    <message>
        <source>dorvikel: a panel is already running in this session, and only a new panel takes %1: close the running one first, or leave it out (Ctrl+T in the running panel opens its trace).
</source>
        <translation>dorvikel: в этом сеансе уже работает панель, а %1 принимает только новая панель: сначала закройте работающую или уберите этот параметр (Ctrl+T в работающей панели открывает её временную диаграмму порта).
</translation>
    </message>
    <message>
        <source>--tune needs a frequency from 30 to 300 MHz, as 101.4MHz, not &apos;%1&apos;</source>
        <translation>--tune требует частоту от 30 до 300 МГц, например 101.4MHz, а не «%1»</translation>
    </message>
    <message>
        <source>
Commands go to the panel already running in this session, or to a new one when
none runs; a second start without them brings the running panel to the front.
  dorvikel --station Классик       pick a station by its name
  dorvikel --station 3 --power on  the third station, the receiver on
  dorvikel --tune 94 --mute off    tune to code 94, the sound on
  dorvikel --tune 101.4MHz         the code nearest 101.4 MHz, by the calibration
A wake-up at 7:00 on weekdays with cron (crontab -e; your user id in the path):
  0 7 * * 1-5 DISPLAY=:0 XDG_RUNTIME_DIR=/run/user/1000 dorvikel --station 3 --power on
or with a systemd user timer:
  systemd-run --user --on-calendar=&apos;07:00&apos; dorvikel --station 3 --power on
</source>
        <translation>
Команды получает панель, уже запущенная в этом сеансе, или новая, если её нет;
повторный запуск без команд выводит запущенную панель на передний план.
  dorvikel --station Классик       выбрать станцию по имени
  dorvikel --station 3 --power on  третья станция, приёмник включён
  dorvikel --tune 94 --mute off    настроить на код 94, звук включён
  dorvikel --tune 101.4MHz         код, ближайший к 101.4 МГц, по калибровке
Будильник в 7:00 по будням через cron (crontab -e; в пути ваш номер пользователя):
  0 7 * * 1-5 DISPLAY=:0 XDG_RUNTIME_DIR=/run/user/1000 dorvikel --station 3 --power on
или через таймер systemd пользователя:
  systemd-run --user --on-calendar=&apos;07:00&apos; dorvikel --station 3 --power on
</translation>
    </message>
    <message>
        <source>Tune to this code, 0 to 255, as the tuning slider does; or, with a calibration in the settings, to the code nearest a frequency, as 101.4MHz.</source>
        <translation>Настроить на этот код, от 0 до 255, как это делает движок настройки; или, если в настройках есть калибровка, на код, ближайший к частоте, например 101.4MHz.</translation>
    </message>
    <message>
        <source>dorvikel: tuned to code %1, ≈ %2 MHz.
</source>
        <translation>dorvikel: настроено на код %1, ≈ %2 МГц.
</translation>
    </message>
    <message>
        <source>No calibration is set, so no frequency can be tuned to: give the settings a line such as &apos;calibration = 12:100.2 57:101.4 231:104.8&apos;, or tune by code.</source>
        <translation>Калибровка не задана, поэтому настроиться на частоту нельзя: добавьте в настройки строку вида «calibration = 12:100.2 57:101.4 231:104.8» или настраивайтесь по коду.</translation>
    </message>
    <message>
        <source>%1 MHz is outside the calibration, which knows %2 to %3 MHz.</source>
        <translation>%1 МГц — вне калибровки, которая знает частоты от %2 до %3 МГц.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot go together</source>
        <translation>--%1 и --%2 нельзя указывать вместе</translation>
    </message>
</context>
<context>
    <name>tk::ErrorReport</name>
    <message>
        <source>An unknown error ended the last action.</source>
        <translation>Последнее действие прервано неизвестной ошибкой.</translation>
    </message>
    <message numerus="yes">
        <source>%n more error(s) while this box was open; the last: %1</source>
        <translation>
            <numerusform>Ещё %n ошибка, пока это окно было открыто; последняя: %1</numerusform>
            <numerusform>Ещё %n ошибки, пока это окно было открыто; последняя: %1</numerusform>
            <numerusform>Ещё %n ошибок, пока это окно было открыто; последняя: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tk::RichEdit</name>
    <message numerus="yes">
        <source>Log full: %n data line(s) not recorded. Delete some of the log to resume recording.</source>
        <translation>
            <numerusform>Журнал полон: не записана %n строка данных. Удалите часть журнала, чтобы запись продолжилась.</numerusform>
            <numerusform>Журнал полон: не записаны %n строки данных. Удалите часть журнала, чтобы запись продолжилась.</numerusform>
            <numerusform>Журнал полон: не записано %n строк данных. Удалите часть журнала, чтобы запись продолжилась.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tk::SystemTimerEngine</name>
    <message>
        <source>The panel&apos;s timer could not be created (%1). Close some programs, or raise the limit of open files (ulimit -n), and start it again.</source>
        <translation>Не удалось создать таймер панели (%1). Закройте часть программ или увеличьте предел открытых файлов (ulimit -n) и запустите её снова.</translation>
    </message>
</context>
<context>
    <name>trace</name>
    <message>
        <source>The trace could not be written to %1 (%2). Choose another place.</source>
        <translation>Запись не удалось сохранить в %1 (%2). Выберите другое место.</translation>
    </message>
    <message>
        <source>The trace file %1 must be named %2.</source>
        <translation>Имя файла записи %1 должно оканчиваться на %2.</translation>
    </message>
    <message>
        <source>Value change dump</source>
        <translation>Дамп изменений значений</translation>
    </message>
    <message>
        <source>a value change dump</source>
        <translation>дамп изменений значений</translation>
    </message>
    <message>
        <source>Comma-separated values</source>
        <translation>Значения через запятую</translation>
    </message>
    <message>
        <source>comma-separated values</source>
        <translation>значения через запятую</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
</context>
<context>
    <name>traceview</name>
    <message>
        <source>pin %1 %2</source>
        <translation>контакт %1 %2</translation>
    </message>
    <message>
        <source>bit %1</source>
        <translation>бит %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>sent to %1</source>
        <translation>послано в %1</translation>
    </message>
    <message>
        <source>Trigger of %1</source>
        <translation>Триггер: %1</translation>
    </message>
    <message>
        <source>&amp;No trigger</source>
        <translation>&amp;Без триггера</translation>
    </message>
    <message>
        <source>Stop at a &amp;rising edge</source>
        <translation>Остановить на &amp;нарастающем фронте</translation>
    </message>
    <message>
        <source>Stop at a &amp;falling edge</source>
        <translation>Остановить на &amp;спадающем фронте</translation>
    </message>
    <message>
        <source>Stop at &amp;either edge</source>
        <translation>Остановить на &amp;любом фронте</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>нарастающий фронт</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>спадающий фронт</translation>
    </message>
    <message>
        <source>either edge</source>
        <translation>любой фронт</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Trigger on %1 waits: End follows the port again and arms it</source>
        <translation>Триггер (%1) ждёт: End снова следует за портом и взводит его</translation>
    </message>
    <message>
        <source>Trigger armed: %1</source>
        <translation>Триггер взведён: %1</translation>
    </message>
    <message>
        <source>Triggered at %1 ms by %2 %3; End follows the port and arms it again</source>
        <translation>Триггер сработал на %1 мс: %2, %3; End снова следует за портом и взводит его</translation>
    </message>
    <message>
        <source>No trigger: Up and Down select a lane, the Menu key or a right click sets its trigger</source>
        <translation>Триггера нет: Вверх и Вниз выбирают дорожку, клавиша меню или щелчок правой кнопкой задаёт её триггер</translation>
    </message>
</context>
<context>
    <name>traceview::PortalSave</name>
    <message>
        <source>The desktop&apos;s file chooser answered &quot;%1&quot;, which is not a file on this computer: nothing was saved. Choose a file in a local folder and save again.</source>
        <translation>Окно выбора файла рабочего стола ответило «%1», а это не файл на этом компьютере: ничего не сохранено. Выберите файл в локальной папке и сохраните снова.</translation>
    </message>
</context>
<context>
    <name>traceview::TraceCanvas</name>
    <message>
        <source>port %1</source>
        <translation>порт %1</translation>
    </message>
</context>
<context>
    <name>traceview::TraceWindow</name>
    <message>
        <source>Save the trace</source>
        <translation>Сохранить запись порта</translation>
    </message>
    <message>
        <source>Port trace - DORVIKEL</source>
        <translation>Временная диаграмма порта - DORVIKEL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop the view following the port; recording goes on (Space)</source>
        <translation>Остановить показ порта; запись продолжается (Пробел)</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>Сохранить...</translation>
    </message>
    <message>
        <source>Save the recording as VCD or CSV, as the file&apos;s name ends</source>
        <translation>Сохранить запись как VCD или CSV, по окончанию имени файла</translation>
    </message>
    <message>
        <source>Trace of the port</source>
        <translation>Временная диаграмма порта</translation>
    </message>
    <message>
        <source>Port %1: no read</source>
        <translation>Порт %1: нет чтения</translation>
    </message>
    <message>
        <source>Port %1: %2 (0x%3)</source>
        <translation>Порт %1: %2 (0x%3)</translation>
    </message>
    <message>
        <source>No read yet</source>
        <translation>Чтений ещё нет</translation>
    </message>
    <message>
        <source>A at %1 ms, B at %2 ms: %3 ms apart</source>
        <translation>A на %1 мс, B на %2 мс: между ними %3 мс</translation>
    </message>
    <message>
        <source>Measure: place mark A and mark B</source>
        <translation>Измерение: поставьте метку A и метку B</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>Файл %1 уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>What the panel sent</source>
        <translation>Что послала панель</translation>
    </message>
    <message>
        <source>Arrows scroll, + and - zoom, Space pauses, Home: the start, End: follow again; A and B: the marks at the middle (a click, a Shift+click), onto a near edge; Up, Down: a lane; Ctrl+Left, Ctrl+Right: its edges; the Menu key: its trigger</source>
        <translation>Стрелки прокручивают, + и - меняют масштаб, Пробел приостанавливает; Home: к началу, End: снова за портом; A и B: метки в середину (щелчок, Shift+щелчок), на ближний фронт; Вверх, Вниз: дорожка; Ctrl+Влево, Ctrl+Вправо: её фронты; клавиша меню: её триггер</translation>
    </message>
</context>
<context>
    <name>userfiles</name>
    <message>
        <source>The station list could not be written to %1 (%2). The file is as it was; the window keeps the change.</source>
        <translation>Не удалось записать список станций в %1 (%2). Файл остался прежним; окно сохраняет изменение.</translation>
    </message>
    <message>
        <source>The stations in use stay as they are until the file is mended.</source>
        <translation>Используемые станции остаются прежними, пока файл не исправлен.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a tuning code: a line starts with a code from 0 to 255</source>
        <translation>«%1» — не код настройки: строка начинается с кода от 0 до 255</translation>
    </message>
    <message>
        <source>the code %1 is outside 0 to 255</source>
        <translation>код %1 вне диапазона от 0 до 255</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>не читается (%1)</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, which no station list is</source>
        <translation>файл больше %1 КиБ, а список станций таким не бывает</translation>
    </message>
    <message>
        <source>the text is not UTF-8</source>
        <translation>текст не в кодировке UTF-8</translation>
    </message>
    <message>
        <source>the code %1 has no station&apos;s name after it</source>
        <translation>после кода %1 нет названия станции</translation>
    </message>
    <message>
        <source>more than %1 stations</source>
        <translation>больше %1 станций</translation>
    </message>
    <message>
        <source>the file names no station</source>
        <translation>в файле нет ни одной станции</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>не удалось создать папку %1</translation>
    </message>
    <message>
        <source>the station&apos;s name is empty</source>
        <translation>название станции пустое</translation>
    </message>
    <message>
        <source>the name is %1 characters long; at most %2 are allowed</source>
        <translation>длина названия %1 символов; допускается не более %2</translation>
    </message>
    <message>
        <source>the name holds a control character (U+%1)</source>
        <translation>в названии есть управляющий символ (U+%1)</translation>
    </message>
    <message>
        <source>a station named &apos;%1&apos; is already in the list</source>
        <translation>станция «%1» уже есть в списке</translation>
    </message>
    <message>
        <source>the file is larger than %1 KiB, which no settings file is</source>
        <translation>файл больше %1 КиБ, а файл настроек таким не бывает</translation>
    </message>
    <message>
        <source>the carrier is &apos;pin N high&apos; or &apos;pin N low&apos;, not &apos;%1&apos;</source>
        <translation>несущая задаётся как «pin N high» или «pin N low», а не «%1»</translation>
    </message>
    <message>
        <source>pin %1 is not a status pin: the carrier is on pin 10, 11, 12, 13 or 15</source>
        <translation>контакт %1 не входит в регистр состояния: несущая бывает на контактах 10, 11, 12, 13 или 15</translation>
    </message>
    <message>
        <source>The station list %1 is in %2, a folder other users can write: they can change the list while the panel uses it, and a change you make is refused where its name has become a link. For a list only you can change, copy it into a folder of your own and name the copy with --stations.</source>
        <translation>Список станций %1 лежит в %2, каталоге, в который могут писать другие пользователи: они могут менять список, пока панель им пользуется, а ваше изменение будет отвергнуто, если его имя стало ссылкой. Чтобы список могли менять только вы, скопируйте его в свой каталог и назовите копию в --stations.</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the panel never writes through one, so that a link turned by someone else cannot lead the change onto another file; put a copy of the list in the link&apos;s place, or name the list itself with --stations</source>
        <translation>это символическая ссылка, а панель никогда не пишет через ссылку, чтобы ссылка, повёрнутая кем-то другим, не увела изменение в другой файл; положите на место ссылки копию списка или назовите сам список в --stations</translation>
    </message>
    <message>
        <source>this is a pipe (FIFO), not a file: put a plain text file here</source>
        <translation>это канал (FIFO), а не файл: положите сюда обычный текстовый файл</translation>
    </message>
    <message>
        <source>this is a socket, not a file: put a plain text file here</source>
        <translation>это сокет, а не файл: положите сюда обычный текстовый файл</translation>
    </message>
    <message>
        <source>this is a device, not a file: put a plain text file here</source>
        <translation>это устройство, а не файл: положите сюда обычный текстовый файл</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a setting: a setting is a line such as %2</source>
        <translation>«%1» — не настройка: настройка — это строка вида %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is set again (first on line %2)</source>
        <translation>«%1» задана ещё раз (впервые в строке %2)</translation>
    </message>
    <message>
        <source>the start is &apos;as left&apos;, not &apos;%1&apos;: without the line the panel starts as its window is defined</source>
        <translation>запуск задаётся как «as left», а не «%1»: без этой строки панель запускается такой, какой задано её окно</translation>
    </message>
    <message>
        <source>codes %1 and %2 are both at %3 MHz: each point needs a frequency of its own</source>
        <translation>коды %1 и %2 оба на %3 МГц: у каждой точки должна быть своя частота</translation>
    </message>
    <message>
        <source>the frequency rises from code %1 to code %2 but falls from code %2 to code %3: it must go one way along the codes</source>
        <translation>частота растёт от кода %1 к коду %2, но падает от кода %2 к коду %3: вдоль кодов она должна идти в одну сторону</translation>
    </message>
    <message>
        <source>the frequency falls from code %1 to code %2 but rises from code %2 to code %3: it must go one way along the codes</source>
        <translation>частота падает от кода %1 к коду %2, но растёт от кода %2 к коду %3: вдоль кодов она должна идти в одну сторону</translation>
    </message>
    <message>
        <source>below %1 MHz</source>
        <translation>ниже %1 МГц</translation>
    </message>
    <message>
        <source>above %1 MHz</source>
        <translation>выше %1 МГц</translation>
    </message>
    <message>
        <source>≈ %1 MHz</source>
        <translation>≈ %1 МГц</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a point: a point is a code, a colon and the frequency in MHz, as &apos;57:101.4&apos;</source>
        <translation>«%1» — не точка: точка — это код, двоеточие и частота в МГц, например «57:101.4»</translation>
    </message>
    <message>
        <source>the code %1 in &apos;%2&apos; is not from 0 to 255</source>
        <translation>код %1 в «%2» — не от 0 до 255</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in &apos;%2&apos; is not a frequency from 30 to 300 MHz, as 101.4</source>
        <translation>«%1» в «%2» — не частота от 30 до 300 МГц, например 101.4</translation>
    </message>
    <message>
        <source>a calibration needs at least two points, as &apos;12:100.2 231:104.8&apos;</source>
        <translation>калибровке нужны хотя бы две точки, например «12:100.2 231:104.8»</translation>
    </message>
    <message>
        <source>code %1 is given twice</source>
        <translation>код %1 указан дважды</translation>
    </message>
    <message>
        <source>No settings file is in use: the calibration was not kept.</source>
        <translation>Файл настроек не используется: калибровка не сохранена.</translation>
    </message>
    <message>
        <source>The settings file has a fault, so it was not changed: %1
Mend the file, then give the frequency again.</source>
        <translation>В файле настроек ошибка, поэтому он не изменён: %1
Исправьте файл, затем укажите частоту снова.</translation>
    </message>
    <message>
        <source>Code %1 at %2 MHz is noted. A calibration needs two points: give one more station its frequency, and both are written to the settings.</source>
        <translation>Код %1 на %2 МГц запомнен. Калибровке нужны две точки: укажите частоту ещё одной станции, и обе будут записаны в настройки.</translation>
    </message>
    <message>
        <source>Code %1 at %2 MHz does not fit the calibration, so nothing was written: %3.</source>
        <translation>Код %1 на %2 МГц не подходит к калибровке, поэтому ничего не записано: %3.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2. The calibration was not changed.</source>
        <translation>%1 не удаётся записать: %2. Калибровка не изменена.</translation>
    </message>
    <message>
        <source>it is a symbolic link, and the panel never writes through one: put a copy of the settings in the link&apos;s place</source>
        <translation>это символическая ссылка, а панель никогда не пишет через ссылку: положите на её место копию настроек</translation>
    </message>
</context>
</TS>
