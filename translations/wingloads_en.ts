<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source> (ссылка на «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нет прав на запись в папку «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: файловая система только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: на диске нет места</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: превышена дисковая квота</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: папка «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>» не найдена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить можно только в обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: файл только для чтения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нет прав на запись в файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaseList</name>
    <message>
        <source>Список случаев «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл больше 1 МБ: это не список случаев</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>случай</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя случая длиннее </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> знаков сокращено до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> знаков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имена случаев длиннее </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> знаков сокращены до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> знаков: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл данных «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет случая «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, без топлива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случай не загружен: вариант строится из его исходных данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случай «</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Стандартный ввод</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>см. wingloads-cli --help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>Количество топливных баков </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> вне допустимого диапазона от 0 до </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество агрегатов </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Файл данных не является текстовым</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, строка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нулевой байт (NUL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — число разорвано пробелом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: значений </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> из </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, недостающие приняты равными 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: текст после </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> значений не прочитан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл данных слишком велик (больше 1 МБ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не найден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нет прав на чтение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>именованный канал (FIFO)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символьное устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>блочное устройство</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сокет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Envelope</name>
    <message>
        <source>
Файл данных «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Огибающая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случаи</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FaultDiagnosis</name>
    <message>
        <source>Интерполяция циркуляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт расчётной нагрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разбивка полуразмаха на сечения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт аэродинамических нагрузок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт нагрузок от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт нагрузок от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт нагрузок от веса агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт результирующих силы и момента</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт моментов относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт изгибающего и крутящего моментов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построение компоновки крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчёт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> равен 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бак </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: начало и конец совпадают (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Бак 1: конец в корне крыла (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: результат вне диапазона чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>деление на 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>деление 0 на 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>результат вне диапазона чисел</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FlightEnvelope</name>
    <message>
        <source>Огибающая полёта не строится</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взлётный вес должен быть больше 0 (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> т)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>взлётная масса</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Топливо баков (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> т) не меньше взлётного веса (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>без топлива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах крыла должен быть больше 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Площадь крыла (корневая и концевая хорды) должна быть больше 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манёвр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порыв</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нормы: CS-23 или CS-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>категория CS-23: normal, utility или aerobatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наибольший коэффициент подъёмной силы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наименьший (отрицательный) коэффициент подъёмной силы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>производная подъёмной силы по углу атаки, 1/рад</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расчётная крейсерская скорость V_C, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>расчётная скорость пикирования V_D, м/с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>высота, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, строка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нет строки «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>строка не вида «ключ=значение»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неизвестный ключ; ключи: regulation, category, cl_max, cl_min, lift_slope, vc, vd, altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ключ уже задан в строке </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нормы CS-23 или CS-25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>категория задаётся только для норм CS-23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нет строки «category=…» (категория CS-23: normal, utility или aerobatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>категория normal, utility или aerobatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужно число больше 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужно отрицательное число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V_D должна быть больше V_C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>высота от 0 до 11000 м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сваливание при n = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манёвр: положительная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манёвр на V_D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манёвр на V_D, отрицательная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манёвр на V_C, отрицательная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Манёвр: отрицательная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порыв на V_C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порыв на V_C, отрицательная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порыв на V_D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Порыв на V_D, отрицательная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputReport</name>
    <message>
        <source> ИСХОДНЫЕ ДАННЫЕ: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Хорда корневая:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Хорда концевая:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Размах крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Коэффициент безопасности:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Взлетный вес:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Эксплуатационная перегрузка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Угол стреловидности:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Относительная толщина профиля в корневом сечении:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Относительная толщина профиля в концевом сечении:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Вес крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Количество топливных баков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Удельный вес топлива:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Относительные координаты начал баков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Бак:=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Относительные координаты концов баков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Хорды начал баков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Хорды концов баков:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Количество агрегатов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Вес агрегатов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Агрегат:=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Относительные координаты агрегатов по Z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Расстояние от условной оси до ц.т. агрегатов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии центров давления в корне и конце крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии центров жесткости в корне и конце крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Относительная циркуляция, 11 значений:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LiftBalance</name>
    <message>
        <source>Подъёмная сила полукрыла QA(0) = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подъёмная сила полукрыла QA(0) равна n·f·G/2, умноженному на интеграл относительной циркуляции (с поправкой на стреловидность) по полуразмаху.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Здесь этот интеграл равен </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, а не 1: подъёмная сила и разгрузка от веса крыла на </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>меньше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, чем при интеграле, равном 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Проверьте значения циркуляции, если это не задумано.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpanLoading</name>
    <message>
        <source>Распределение нагрузки по размаху не принято</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в таблице меньше двух точек</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> лежит вне полуразмаха</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>точки </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> и </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> не по возрастанию z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: нагрузка не число</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>интеграл нагрузки по полуразмаху не больше нуля</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Циркуляция не нормирована</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рассчитанная или импортированная циркуляция уже нормирована</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>интеграл циркуляции по полуразмаху не больше 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распределение циркуляции не рассчитано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>размах крыла должен быть больше 0: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>корневая хорда должна быть больше 0: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>концевая хорда не может быть меньше 0: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>размеры крыла вне диапазона чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>система уравнений несущей линии вырождена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>размах и площадь крыла должны быть больше 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наклон кривой подъёмной силы профиля должен быть больше 0: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>крутка или коэффициент подъёмной силы вне диапазона чисел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>при крутке нужен коэффициент подъёмной силы крыла, отличный от 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>слишком мало членов ряда несущей линии</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>значения циркуляции введены, а не рассчитываются</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpanLoadingTable</name>
    <message>
        <source>Таблица нагрузки по размаху не прочитана</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, строка </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координаты идут не по порядку или повторяются:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в таблице меньше двух строк с числами</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координата меньше 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координата за концом крыла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нужны два столбца, координата и нагрузка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не число:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>координаты в метрах, а размах крыла не больше 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в строке полосы меньше столбцов, чем в заголовке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>хорда полосы не больше 0:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в листинге AVL нет полос крыла</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Расчет нагрузок крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выберите способ ввода данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ввод в диалоговом режиме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ввод из файла данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть файл данных…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчетные случаи…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т, Т/м, Т·м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык окон, отчёта и сообщений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Единицы нагрузок, сил и моментов на экране, в отчёте и в экспорте; файл данных хранит свои единицы</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Аэродинамическая нагрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>           Аэродинамическая распределенная нагрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распределенная аэродинамическая нагрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>            Аэродинамическая перерезывающая сила </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Аэродинамическая перерезывающая сила </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                    Момент от аэродинамических сил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от аэродинамических сил</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распределенная нагрузка от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                         Распределенная нагрузка от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                        Перерезывающая сила от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                Момент от веса крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распределенная нагрузка от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                    Распределенная нагрузка от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     Перерезывающая сила от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                  Момент от веса баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                         Перерезывающая сила от веса агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса агрегатов </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                              Mомент от веса агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-МG, Т*м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результирующая перерезывающая сила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                  Результирующая перерезывающая сила</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результирующий момент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                 Результирующий момент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от аэродинамических сил относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Момент от аэродинамических сил относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от аэродинамических сил отн. Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса крыла относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                   Момент от веса крыла относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-МK1,Т*м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса крыла отн. Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса баков относительно  Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                    Момент от веса баков относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса баков отн. Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса агрегатов относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                 Момент от веса агрегатов относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Момент от веса агрегатов отн. Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Суммарный момент относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                       Суммарный момент относительно Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Результирующий момент отн. Zусл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изгибающий момент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                                    Изгибающий  момент </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Крутящий момент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                               Крутящий  момент </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PА2,Т*м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Построить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительные координаты начал баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительные координаты концов баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорды начала баков, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорды концов баков, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес агрегатов, т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительные координаты агрегатов по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегатов, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Д. в корне и конце крыла, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Ж. крыла в корне и конце крыла, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2*L     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2 *L    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда корневая, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда корневая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда концевая, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда концевая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах крыла, м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размах крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент безопасности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взлетный вес, т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Взлётный вес</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксплуатационная пергрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эксплуатационная перегрузка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол стреловидности, град </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угол стреловидности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>град</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная  толщина профиля в корневом сечении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная толщина профиля в корневом сечении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная толщина профиля в концевом сечении </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная толщина профиля в концевом сечении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес крыла, т </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество топливных баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удельный вес топлива, т/м*м*м </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удельный вес топлива</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>т/м³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата начала бака 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата начала бака 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата начала бака 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата начала бака 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата конца бака 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата конца бака 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата конца бака 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата конца бака 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда начала бака 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда начала бака 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда начала бака 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда начала бака 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда конца бака 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда конца бака 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда конца бака 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Хорда конца бака 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. топлива в корне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. топлива в конце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес агрегата 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес агрегата 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес агрегата 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес агрегата 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вес агрегата 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата агрегата 1 по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата агрегата 2 по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата агрегата 3 по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата агрегата 4 по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Относительная координата агрегата 5 по Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров давления в корне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров давления в конце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров жесткости в корне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров жесткости в конце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. крыла в корне</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. крыла в конце</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерезывающие силы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Перерезывающие силы и результирующая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>аэродинамические силы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вес крыла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вес баков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>вес агрегатов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>результирующая</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моменты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Моменты и результирующий момент</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>результирующий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т/м³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т/м</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т*м</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>Не удалось создать временную папку для книги Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга Excel не записана: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга Excel не записана: лист «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>» не создан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл «</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга Excel не записана: библиотека не создала книгу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Книга Excel не записана: временный файл не читается</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Распечатка</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
