<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AtomicFile</name>
    <message>
        <source> (ссылка на «</source>
        <translation> (link to «</translation>
    </message>
    <message>
        <source>: нет прав на запись в папку «</source>
        <translation>: no permission to write to the folder «</translation>
    </message>
    <message>
        <source>: файловая система только для чтения</source>
        <translation>: the file system is read-only</translation>
    </message>
    <message>
        <source>: на диске нет места</source>
        <translation>: no space left on the disk</translation>
    </message>
    <message>
        <source>: превышена дисковая квота</source>
        <translation>: disk quota exceeded</translation>
    </message>
    <message>
        <source>: папка «</source>
        <translation>: folder “</translation>
    </message>
    <message>
        <source>» не найдена</source>
        <translation>” not found</translation>
    </message>
    <message>
        <source>Сохранить можно только в обычный файл</source>
        <translation>Can only save to a regular file</translation>
    </message>
    <message>
        <source>: файл только для чтения</source>
        <translation>: the file is read-only</translation>
    </message>
    <message>
        <source>: нет прав на запись в файл</source>
        <translation>: no permission to write to the file</translation>
    </message>
</context>
<context>
    <name>CaseList</name>
    <message>
        <source>Список случаев «</source>
        <translation>Case list «</translation>
    </message>
    <message>
        <source>Не обычный файл</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>Файл больше 1 МБ: это не список случаев</source>
        <translation>The file is larger than 1 MB: it is not a case list</translation>
    </message>
    <message>
        <source>случай</source>
        <translation>case</translation>
    </message>
    <message>
        <source>Имя случая длиннее </source>
        <translation>A case name longer than </translation>
    </message>
    <message>
        <source> знаков сокращено до </source>
        <translation> characters was shortened to </translation>
    </message>
    <message>
        <source> знаков</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>Имена случаев длиннее </source>
        <translation>Case names longer than </translation>
    </message>
    <message>
        <source> знаков сокращены до </source>
        <translation> characters were shortened to </translation>
    </message>
    <message>
        <source> знаков: </source>
        <translation> characters: </translation>
    </message>
    <message>
        <source>Файл данных «</source>
        <translation>Data file «</translation>
    </message>
    <message>
        <source>Расчет случая «</source>
        <translation>Computation of case «</translation>
    </message>
    <message>
        <source>, без топлива</source>
        <translation>, no fuel</translation>
    </message>
    <message>
        <source>Случай не загружен: вариант строится из его исходных данных</source>
        <translation>The case is not loaded: a variant is built from its input data</translation>
    </message>
    <message>
        <source>Случай «</source>
        <translation>Case «</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Стандартный ввод</source>
        <translation>Standard input</translation>
    </message>
    <message>
        <source>см. wingloads-cli --help</source>
        <translation>see wingloads-cli --help</translation>
    </message>
</context>
<context>
    <name>Counts</name>
    <message>
        <source>Количество топливных баков </source>
        <translation>Number of fuel tanks </translation>
    </message>
    <message>
        <source> вне допустимого диапазона от 0 до </source>
        <translation> is outside the allowed range from 0 to </translation>
    </message>
    <message>
        <source>Количество агрегатов </source>
        <translation>Number of components </translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>Файл данных не является текстовым</source>
        <translation>The data file is not a text file</translation>
    </message>
    <message>
        <source>, строка </source>
        <translation>, line </translation>
    </message>
    <message>
        <source>: нулевой байт (NUL)</source>
        <translation>: null byte (NUL)</translation>
    </message>
    <message>
        <source> — число разорвано пробелом</source>
        <translation> — a number split by a blank</translation>
    </message>
    <message>
        <source>: значений </source>
        <translation>: </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source>, недостающие приняты равными 0</source>
        <translation> values, the missing ones are taken as 0</translation>
    </message>
    <message>
        <source>: текст после </source>
        <translation>: the text after the </translation>
    </message>
    <message>
        <source> значений не прочитан</source>
        <translation> values is not read</translation>
    </message>
    <message>
        <source>Файл данных слишком велик (больше 1 МБ)</source>
        <translation>The data file is too large (over 1 MB)</translation>
    </message>
    <message>
        <source> не найден</source>
        <translation> not found</translation>
    </message>
    <message>
        <source>: нет прав на чтение</source>
        <translation>: no permission to read</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>именованный канал (FIFO)</source>
        <translation>named pipe (FIFO)</translation>
    </message>
    <message>
        <source>символьное устройство</source>
        <translation>character device</translation>
    </message>
    <message>
        <source>блочное устройство</source>
        <translation>block device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
</context>
<context>
    <name>Envelope</name>
    <message>
        <source>
Файл данных «</source>
        <translation>
Data file «</translation>
    </message>
    <message>
        <source>Огибающая</source>
        <translation>Envelope</translation>
    </message>
    <message>
        <source>Случаи</source>
        <translation>Cases</translation>
    </message>
</context>
<context>
    <name>FaultDiagnosis</name>
    <message>
        <source>Интерполяция циркуляции</source>
        <translation>Interpolation of the circulation</translation>
    </message>
    <message>
        <source>Расчёт расчётной нагрузки</source>
        <translation>Computation of the design load</translation>
    </message>
    <message>
        <source>Разбивка полуразмаха на сечения</source>
        <translation>Division of the half-span into sections</translation>
    </message>
    <message>
        <source>Расчёт аэродинамических нагрузок</source>
        <translation>Computation of the aerodynamic loads</translation>
    </message>
    <message>
        <source>Расчёт нагрузок от веса крыла</source>
        <translation>Computation of the loads due to wing weight</translation>
    </message>
    <message>
        <source>Расчёт нагрузок от веса баков</source>
        <translation>Computation of the loads due to tank weight</translation>
    </message>
    <message>
        <source>Расчёт нагрузок от веса агрегатов</source>
        <translation>Computation of the loads due to component weight</translation>
    </message>
    <message>
        <source>Расчёт результирующих силы и момента</source>
        <translation>Computation of the resultant force and moment</translation>
    </message>
    <message>
        <source>Расчёт моментов относительно Zусл.</source>
        <translation>Computation of the moments about Zref</translation>
    </message>
    <message>
        <source>Расчёт изгибающего и крутящего моментов</source>
        <translation>Computation of the bending and twisting moments</translation>
    </message>
    <message>
        <source>Построение компоновки крыла</source>
        <translation>Drawing of the wing layout</translation>
    </message>
    <message>
        <source>Расчёт</source>
        <translation>Computation</translation>
    </message>
    <message>
        <source> равен 0</source>
        <translation> is 0</translation>
    </message>
    <message>
        <source>Бак </source>
        <translation>Tank </translation>
    </message>
    <message>
        <source>: начало и конец совпадают (</source>
        <translation>: start and end coincide (</translation>
    </message>
    <message>
        <source>Бак 1: конец в корне крыла (</source>
        <translation>Tank 1: end at the wing root (</translation>
    </message>
    <message>
        <source>: результат вне диапазона чисел</source>
        <translation>: the result is out of range</translation>
    </message>
    <message>
        <source>деление на 0</source>
        <translation>division by 0</translation>
    </message>
    <message>
        <source>деление 0 на 0</source>
        <translation>division of 0 by 0</translation>
    </message>
    <message>
        <source>результат вне диапазона чисел</source>
        <translation>result out of range</translation>
    </message>
</context>
<context>
    <name>FlightEnvelope</name>
    <message>
        <source>Огибающая полёта не строится</source>
        <translation>The flight envelope cannot be built</translation>
    </message>
    <message>
        <source>Взлётный вес должен быть больше 0 (</source>
        <translation>The take-off weight must be greater than 0 (</translation>
    </message>
    <message>
        <source> т)</source>
        <translation> t)</translation>
    </message>
    <message>
        <source>взлётная масса</source>
        <translation>take-off mass</translation>
    </message>
    <message>
        <source>Топливо баков (</source>
        <translation>The fuel in the tanks (</translation>
    </message>
    <message>
        <source> т) не меньше взлётного веса (</source>
        <translation> t) is not less than the take-off weight (</translation>
    </message>
    <message>
        <source>без топлива</source>
        <translation>no fuel</translation>
    </message>
    <message>
        <source>Размах крыла должен быть больше 0</source>
        <translation>The wing span must be greater than 0</translation>
    </message>
    <message>
        <source>Площадь крыла (корневая и концевая хорды) должна быть больше 0</source>
        <translation>The wing area (root and tip chords) must be greater than 0</translation>
    </message>
    <message>
        <source>Манёвр</source>
        <translation>Manoeuvre</translation>
    </message>
    <message>
        <source>Порыв</source>
        <translation>Gust</translation>
    </message>
    <message>
        <source>нормы: CS-23 или CS-25</source>
        <translation>airworthiness code: CS-23 or CS-25</translation>
    </message>
    <message>
        <source>категория CS-23: normal, utility или aerobatic</source>
        <translation>CS-23 category: normal, utility or aerobatic</translation>
    </message>
    <message>
        <source>наибольший коэффициент подъёмной силы</source>
        <translation>maximum lift coefficient</translation>
    </message>
    <message>
        <source>наименьший (отрицательный) коэффициент подъёмной силы</source>
        <translation>minimum (negative) lift coefficient</translation>
    </message>
    <message>
        <source>производная подъёмной силы по углу атаки, 1/рад</source>
        <translation>lift curve slope (per angle of attack), 1/rad</translation>
    </message>
    <message>
        <source>расчётная крейсерская скорость V_C, м/с</source>
        <translation>design cruising speed V_C, m/s</translation>
    </message>
    <message>
        <source>расчётная скорость пикирования V_D, м/с</source>
        <translation>design dive speed V_D, m/s</translation>
    </message>
    <message>
        <source>высота, м</source>
        <translation>altitude, m</translation>
    </message>
    <message>
        <source>, строка </source>
        <translation>, line </translation>
    </message>
    <message>
        <source>: нет строки «</source>
        <translation>: no line «</translation>
    </message>
    <message>
        <source>строка не вида «ключ=значение»</source>
        <translation>the line is not of the form “key=value”</translation>
    </message>
    <message>
        <source>неизвестный ключ; ключи: regulation, category, cl_max, cl_min, lift_slope, vc, vd, altitude</source>
        <translation>unknown key; the keys are: regulation, category, cl_max, cl_min, lift_slope, vc, vd, altitude</translation>
    </message>
    <message>
        <source>ключ уже задан в строке </source>
        <translation>key already given on line </translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>нормы CS-23 или CS-25</source>
        <translation>airworthiness code CS-23 or CS-25</translation>
    </message>
    <message>
        <source>категория задаётся только для норм CS-23</source>
        <translation>a category is given only for CS-23</translation>
    </message>
    <message>
        <source>: нет строки «category=…» (категория CS-23: normal, utility или aerobatic)</source>
        <translation>: no line “category=…” (CS-23 category: normal, utility or aerobatic)</translation>
    </message>
    <message>
        <source>категория normal, utility или aerobatic</source>
        <translation>category normal, utility or aerobatic</translation>
    </message>
    <message>
        <source>нужно число больше 0</source>
        <translation>a number greater than 0 is needed</translation>
    </message>
    <message>
        <source>нужно отрицательное число</source>
        <translation>a negative number is needed</translation>
    </message>
    <message>
        <source>V_D должна быть больше V_C</source>
        <translation>V_D must be greater than V_C</translation>
    </message>
    <message>
        <source>высота от 0 до 11000 м</source>
        <translation>altitude from 0 to 11000 m</translation>
    </message>
    <message>
        <source>Сваливание при n = 1</source>
        <translation>Stall at n = 1</translation>
    </message>
    <message>
        <source>Манёвр: положительная перегрузка</source>
        <translation>Manoeuvre: positive load factor</translation>
    </message>
    <message>
        <source>Манёвр на V_D</source>
        <translation>Manoeuvre at V_D</translation>
    </message>
    <message>
        <source>Манёвр на V_D, отрицательная перегрузка</source>
        <translation>Manoeuvre at V_D, negative load factor</translation>
    </message>
    <message>
        <source>Манёвр на V_C, отрицательная перегрузка</source>
        <translation>Manoeuvre at V_C, negative load factor</translation>
    </message>
    <message>
        <source>Манёвр: отрицательная перегрузка</source>
        <translation>Manoeuvre: negative load factor</translation>
    </message>
    <message>
        <source>Порыв на V_C</source>
        <translation>Gust at V_C</translation>
    </message>
    <message>
        <source>Порыв на V_C, отрицательная перегрузка</source>
        <translation>Gust at V_C, negative load factor</translation>
    </message>
    <message>
        <source>Порыв на V_D</source>
        <translation>Gust at V_D</translation>
    </message>
    <message>
        <source>Порыв на V_D, отрицательная перегрузка</source>
        <translation>Gust at V_D, negative load factor</translation>
    </message>
</context>
<context>
    <name>InputReport</name>
    <message>
        <source> ИСХОДНЫЕ ДАННЫЕ: </source>
        <translation> INPUT DATA: </translation>
    </message>
    <message>
        <source> Хорда корневая:</source>
        <translation> Root chord:</translation>
    </message>
    <message>
        <source> Хорда концевая:</source>
        <translation> Tip chord:</translation>
    </message>
    <message>
        <source> Размах крыла:</source>
        <translation> Wing span:</translation>
    </message>
    <message>
        <source> Коэффициент безопасности:</source>
        <translation> Safety factor:</translation>
    </message>
    <message>
        <source> Взлетный вес:</source>
        <translation> Take-off weight:</translation>
    </message>
    <message>
        <source> Эксплуатационная перегрузка:</source>
        <translation> Limit load factor:</translation>
    </message>
    <message>
        <source> Угол стреловидности:</source>
        <translation> Sweep angle:</translation>
    </message>
    <message>
        <source> Относительная толщина профиля в корневом сечении:</source>
        <translation> Thickness-to-chord ratio at the root section:</translation>
    </message>
    <message>
        <source> Относительная толщина профиля в концевом сечении:</source>
        <translation> Thickness-to-chord ratio at the tip section:</translation>
    </message>
    <message>
        <source> Вес крыла:</source>
        <translation> Wing weight:</translation>
    </message>
    <message>
        <source> Количество топливных баков:</source>
        <translation> Number of fuel tanks:</translation>
    </message>
    <message>
        <source> Удельный вес топлива:</source>
        <translation> Fuel specific weight:</translation>
    </message>
    <message>
        <source> Относительные координаты начал баков:</source>
        <translation> Relative coordinates of the tank starts:</translation>
    </message>
    <message>
        <source> Бак:=</source>
        <translation> Tank:=</translation>
    </message>
    <message>
        <source> Относительные координаты концов баков:</source>
        <translation> Relative coordinates of the tank ends:</translation>
    </message>
    <message>
        <source> Хорды начал баков:</source>
        <translation> Chords at the tank starts:</translation>
    </message>
    <message>
        <source> Хорды концов баков:</source>
        <translation> Chords at the tank ends:</translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла:</source>
        <translation> Distance from the reference axis to the fuel CG line at the wing root and tip:</translation>
    </message>
    <message>
        <source> Количество агрегатов:</source>
        <translation> Number of components:</translation>
    </message>
    <message>
        <source> Вес агрегатов:</source>
        <translation> Component weights:</translation>
    </message>
    <message>
        <source> Агрегат:=</source>
        <translation> Component:=</translation>
    </message>
    <message>
        <source> Относительные координаты агрегатов по Z:</source>
        <translation> Relative Z coordinates of the components:</translation>
    </message>
    <message>
        <source> Расстояние от условной оси до ц.т. агрегатов:</source>
        <translation> Distance from the reference axis to the component CGs:</translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии центров давления в корне и конце крыла:</source>
        <translation> Distance from the reference axis to the centre of pressure line at the wing root and tip:</translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии центров жесткости в корне и конце крыла:</source>
        <translation> Distance from the reference axis to the flexural axis at the wing root and tip:</translation>
    </message>
    <message>
        <source> Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла:</source>
        <translation> Distance from the reference axis to the wing CG line at the wing root and tip:</translation>
    </message>
    <message>
        <source> Относительная циркуляция, 11 значений:</source>
        <translation> Relative circulation, 11 values:</translation>
    </message>
</context>
<context>
    <name>LiftBalance</name>
    <message>
        <source>Подъёмная сила полукрыла QA(0) = </source>
        <translation>Half-wing lift QA(0) = </translation>
    </message>
    <message>
        <source>Подъёмная сила полукрыла QA(0) равна n·f·G/2, умноженному на интеграл относительной циркуляции (с поправкой на стреловидность) по полуразмаху.</source>
        <translation>The half-wing lift QA(0) equals n·f·G/2 multiplied by the integral of the relative circulation (corrected for sweep) over the half-span.</translation>
    </message>
    <message>
        <source> Здесь этот интеграл равен </source>
        <translation> Here this integral is </translation>
    </message>
    <message>
        <source>, а не 1: подъёмная сила и разгрузка от веса крыла на </source>
        <translation>, not 1: the lift and the relief due to wing weight are </translation>
    </message>
    <message>
        <source>меньше</source>
        <translation>lower</translation>
    </message>
    <message>
        <source>больше</source>
        <translation>higher</translation>
    </message>
    <message>
        <source>, чем при интеграле, равном 1.</source>
        <translation> than with an integral of 1.</translation>
    </message>
    <message>
        <source> Проверьте значения циркуляции, если это не задумано.</source>
        <translation> Check the circulation values if this is not intended.</translation>
    </message>
</context>
<context>
    <name>SpanLoading</name>
    <message>
        <source>Распределение нагрузки по размаху не принято</source>
        <translation>The spanwise load distribution is not accepted</translation>
    </message>
    <message>
        <source>в таблице меньше двух точек</source>
        <translation>the table has fewer than two points</translation>
    </message>
    <message>
        <source>точка </source>
        <translation>point </translation>
    </message>
    <message>
        <source> лежит вне полуразмаха</source>
        <translation> lies outside the half-span</translation>
    </message>
    <message>
        <source>точки </source>
        <translation>points </translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source> не по возрастанию z</source>
        <translation> are not in increasing order of z</translation>
    </message>
    <message>
        <source>: нагрузка не число</source>
        <translation>: the load is not a number</translation>
    </message>
    <message>
        <source>интеграл нагрузки по полуразмаху не больше нуля</source>
        <translation>the integral of the load over the half-span is not greater than zero</translation>
    </message>
    <message>
        <source>Циркуляция не нормирована</source>
        <translation>The circulation is not normalised</translation>
    </message>
    <message>
        <source>рассчитанная или импортированная циркуляция уже нормирована</source>
        <translation>a computed or imported circulation is already normalised</translation>
    </message>
    <message>
        <source>интеграл циркуляции по полуразмаху не больше 0</source>
        <translation>the integral of the circulation over the half-span is not greater than 0</translation>
    </message>
    <message>
        <source>Распределение циркуляции не рассчитано</source>
        <translation>The circulation distribution is not computed</translation>
    </message>
    <message>
        <source>размах крыла должен быть больше 0: </source>
        <translation>the wing span must be greater than 0: </translation>
    </message>
    <message>
        <source>корневая хорда должна быть больше 0: </source>
        <translation>the root chord must be greater than 0: </translation>
    </message>
    <message>
        <source>концевая хорда не может быть меньше 0: </source>
        <translation>the tip chord cannot be less than 0: </translation>
    </message>
    <message>
        <source>размеры крыла вне диапазона чисел</source>
        <translation>the wing dimensions are out of range</translation>
    </message>
    <message>
        <source>система уравнений несущей линии вырождена</source>
        <translation>the lifting-line system of equations is singular</translation>
    </message>
    <message>
        <source>размах и площадь крыла должны быть больше 0</source>
        <translation>the wing span and area must be greater than 0</translation>
    </message>
    <message>
        <source>наклон кривой подъёмной силы профиля должен быть больше 0: </source>
        <translation>the aerofoil lift curve slope must be greater than 0: </translation>
    </message>
    <message>
        <source>крутка или коэффициент подъёмной силы вне диапазона чисел</source>
        <translation>the twist or the lift coefficient is out of range</translation>
    </message>
    <message>
        <source>при крутке нужен коэффициент подъёмной силы крыла, отличный от 0</source>
        <translation>with twist, a wing lift coefficient other than 0 is needed</translation>
    </message>
    <message>
        <source>слишком мало членов ряда несущей линии</source>
        <translation>too few terms of the lifting-line series</translation>
    </message>
    <message>
        <source>значения циркуляции введены, а не рассчитываются</source>
        <translation>the circulation values are typed in, not computed</translation>
    </message>
</context>
<context>
    <name>SpanLoadingTable</name>
    <message>
        <source>Таблица нагрузки по размаху не прочитана</source>
        <translation>The spanwise load table is not read</translation>
    </message>
    <message>
        <source>, строка </source>
        <translation>, line </translation>
    </message>
    <message>
        <source>координаты идут не по порядку или повторяются:</source>
        <translation>the coordinates are out of order or repeated:</translation>
    </message>
    <message>
        <source>в таблице меньше двух строк с числами</source>
        <translation>the table has fewer than two lines with numbers</translation>
    </message>
    <message>
        <source>координата меньше 0:</source>
        <translation>coordinate less than 0:</translation>
    </message>
    <message>
        <source>координата за концом крыла:</source>
        <translation>coordinate beyond the wing tip:</translation>
    </message>
    <message>
        <source>нужны два столбца, координата и нагрузка:</source>
        <translation>two columns are needed, coordinate and load:</translation>
    </message>
    <message>
        <source>не число:</source>
        <translation>not a number:</translation>
    </message>
    <message>
        <source>координаты в метрах, а размах крыла не больше 0</source>
        <translation>the coordinates are in metres, but the wing span is not greater than 0</translation>
    </message>
    <message>
        <source>в строке полосы меньше столбцов, чем в заголовке:</source>
        <translation>the strip line has fewer columns than the header:</translation>
    </message>
    <message>
        <source>хорда полосы не больше 0:</source>
        <translation>strip chord not greater than 0:</translation>
    </message>
    <message>
        <source>в листинге AVL нет полос крыла</source>
        <translation>the AVL listing has no wing strips</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Расчет нагрузок крыла</source>
        <translation>Wing load calculation</translation>
    </message>
    <message>
        <source>Выберите способ ввода данных</source>
        <translation>Choose how to enter the data</translation>
    </message>
    <message>
        <source>Ввод в диалоговом режиме</source>
        <translation>Input in dialogs</translation>
    </message>
    <message>
        <source>Ввод из файла данных</source>
        <translation>Input from a data file</translation>
    </message>
    <message>
        <source>Открыть файл данных…</source>
        <translation>Open data file…</translation>
    </message>
    <message>
        <source>Расчетные случаи…</source>
        <translation>Load cases…</translation>
    </message>
    <message>
        <source>Т, Т/м, Т·м</source>
        <translation>tf, tf/m, tf·m</translation>
    </message>
    <message>
        <source>Язык окон, отчёта и сообщений</source>
        <translation>Language of the windows, the report and the messages</translation>
    </message>
    <message>
        <source>Единицы нагрузок, сил и моментов на экране, в отчёте и в экспорте; файл данных хранит свои единицы</source>
        <translation>Units of loads, forces and moments on screen, in the report and in exports; the data file keeps its own units</translation>
    </message>
</context>
<context>
    <name>Tables</name>
    <message>
        <source>Аэродинамическая нагрузка</source>
        <translation>Aerodynamic load</translation>
    </message>
    <message>
        <source>           Аэродинамическая распределенная нагрузка</source>
        <translation>           Distributed aerodynamic load</translation>
    </message>
    <message>
        <source>Распределенная аэродинамическая нагрузка</source>
        <translation>Distributed aerodynamic load</translation>
    </message>
    <message>
        <source>            Аэродинамическая перерезывающая сила </source>
        <translation>            Aerodynamic shear force </translation>
    </message>
    <message>
        <source>Аэродинамическая перерезывающая сила </source>
        <translation>Aerodynamic shear force </translation>
    </message>
    <message>
        <source>                    Момент от аэродинамических сил</source>
        <translation>                    Moment due to aerodynamic forces</translation>
    </message>
    <message>
        <source>Момент от аэродинамических сил</source>
        <translation>Moment due to aerodynamic forces</translation>
    </message>
    <message>
        <source>Распределенная нагрузка от веса крыла</source>
        <translation>Distributed load due to wing weight</translation>
    </message>
    <message>
        <source>                         Распределенная нагрузка от веса крыла</source>
        <translation>                         Distributed load due to wing weight</translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса крыла</source>
        <translation>Shear force due to wing weight</translation>
    </message>
    <message>
        <source>                        Перерезывающая сила от веса крыла</source>
        <translation>                        Shear force due to wing weight</translation>
    </message>
    <message>
        <source>Построить </source>
        <translation>Build </translation>
    </message>
    <message>
        <source>Момент от веса крыла</source>
        <translation>Moment due to wing weight</translation>
    </message>
    <message>
        <source>                                Момент от веса крыла</source>
        <translation>                                Moment due to wing weight</translation>
    </message>
    <message>
        <source>Распределенная нагрузка от веса баков</source>
        <translation>Distributed load due to tank weight</translation>
    </message>
    <message>
        <source>                    Распределенная нагрузка от веса баков</source>
        <translation>                    Distributed load due to tank weight</translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса баков</source>
        <translation>Shear force due to tank weight</translation>
    </message>
    <message>
        <source>                     Перерезывающая сила от веса баков</source>
        <translation>                     Shear force due to tank weight</translation>
    </message>
    <message>
        <source>Момент от веса баков</source>
        <translation>Moment due to tank weight</translation>
    </message>
    <message>
        <source>                                  Момент от веса баков</source>
        <translation>                                  Moment due to tank weight</translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса агрегатов</source>
        <translation>Shear force due to component weight</translation>
    </message>
    <message>
        <source>                         Перерезывающая сила от веса агрегатов</source>
        <translation>                         Shear force due to component weight</translation>
    </message>
    <message>
        <source>Перерезывающая сила от веса агрегатов </source>
        <translation>Shear force due to component weight </translation>
    </message>
    <message>
        <source>Момент от веса агрегатов</source>
        <translation>Moment due to component weight</translation>
    </message>
    <message>
        <source>                              Mомент от веса агрегатов</source>
        <translation>                              Moment due to component weight</translation>
    </message>
    <message>
        <source>-МG, Т*м</source>
        <translation>-MG, Т*м</translation>
    </message>
    <message>
        <source>Результирующая перерезывающая сила</source>
        <translation>Resultant shear force</translation>
    </message>
    <message>
        <source>                  Результирующая перерезывающая сила</source>
        <translation>                  Resultant shear force</translation>
    </message>
    <message>
        <source>Результирующий момент</source>
        <translation>Resultant moment</translation>
    </message>
    <message>
        <source>                                 Результирующий момент</source>
        <translation>                                 Resultant moment</translation>
    </message>
    <message>
        <source>Момент от аэродинамических сил относительно Zусл.</source>
        <translation>Moment due to aerodynamic forces about Zref</translation>
    </message>
    <message>
        <source> Момент от аэродинамических сил относительно Zусл.</source>
        <translation> Moment due to aerodynamic forces about Zref</translation>
    </message>
    <message>
        <source>Момент от аэродинамических сил отн. Zусл.</source>
        <translation>Aerodynamic moment about Zref</translation>
    </message>
    <message>
        <source>Момент от веса крыла относительно Zусл.</source>
        <translation>Moment due to wing weight about Zref</translation>
    </message>
    <message>
        <source>                   Момент от веса крыла относительно Zусл.</source>
        <translation>                   Moment due to wing weight about Zref</translation>
    </message>
    <message>
        <source>-МK1,Т*м</source>
        <translation>-MK1,Т*м</translation>
    </message>
    <message>
        <source>Момент от веса крыла отн. Zусл.</source>
        <translation>Wing weight moment about Zref</translation>
    </message>
    <message>
        <source>Момент от веса баков относительно  Zусл.</source>
        <translation>Moment due to tank weight about Zref</translation>
    </message>
    <message>
        <source>                    Момент от веса баков относительно Zусл.</source>
        <translation>                    Moment due to tank weight about Zref</translation>
    </message>
    <message>
        <source>Момент от веса баков отн. Zусл.</source>
        <translation>Tank weight moment about Zref</translation>
    </message>
    <message>
        <source>Момент от веса агрегатов относительно Zусл.</source>
        <translation>Moment due to component weight about Zref</translation>
    </message>
    <message>
        <source>                 Момент от веса агрегатов относительно Zусл.</source>
        <translation>                 Moment due to component weight about Zref</translation>
    </message>
    <message>
        <source>Момент от веса агрегатов отн. Zусл.</source>
        <translation>Component weight moment about Zref</translation>
    </message>
    <message>
        <source>Суммарный момент относительно Zусл.</source>
        <translation>Total moment about Zref</translation>
    </message>
    <message>
        <source>                       Суммарный момент относительно Zусл.</source>
        <translation>                       Total moment about Zref</translation>
    </message>
    <message>
        <source>Результирующий момент отн. Zусл.</source>
        <translation>Resultant moment about Zref</translation>
    </message>
    <message>
        <source>Изгибающий момент</source>
        <translation>Bending moment</translation>
    </message>
    <message>
        <source>                                    Изгибающий  момент </source>
        <translation>                                    Bending moment </translation>
    </message>
    <message>
        <source>Крутящий момент</source>
        <translation>Twisting moment</translation>
    </message>
    <message>
        <source>                               Крутящий  момент </source>
        <translation>                               Twisting moment </translation>
    </message>
    <message>
        <source>PА2,Т*м</source>
        <translation>PA2,Т*м</translation>
    </message>
    <message>
        <source>Построить</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Относительные координаты начал баков</source>
        <translation>Relative coordinates of the tank starts</translation>
    </message>
    <message>
        <source>Относительные координаты концов баков</source>
        <translation>Relative coordinates of the tank ends</translation>
    </message>
    <message>
        <source>Хорды начала баков, м</source>
        <translation>Chords at the tank starts, m</translation>
    </message>
    <message>
        <source>Хорды концов баков, м</source>
        <translation>Chords at the tank ends, m</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. топлива в корне и конце крыла, м</source>
        <translation>Distance from the reference axis to the fuel CG line at the wing root and tip, m</translation>
    </message>
    <message>
        <source>Количество агрегатов</source>
        <translation>Number of components</translation>
    </message>
    <message>
        <source>Вес агрегатов, т</source>
        <translation>Component weights, t</translation>
    </message>
    <message>
        <source>Относительные координаты агрегатов по Z</source>
        <translation>Relative Z coordinates of the components</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегатов, м</source>
        <translation>Distance from the reference axis to the component CGs, m</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Д. в корне и конце крыла, м</source>
        <translation>Distance from the reference axis to the CP line at the wing root and tip, m</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Ж. крыла в корне и конце крыла, м</source>
        <translation>Distance from the reference axis to the flexural axis at the wing root and tip, m</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. крыла в корне и конце крыла, м</source>
        <translation>Distance from the reference axis to the wing CG line at the wing root and tip, m</translation>
    </message>
    <message>
        <source>Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2*L     </source>
        <translation>Attention! The length of a fuel tank (where it does not coincide with the design sections)  must be at least 0.2*L     </translation>
    </message>
    <message>
        <source>Внимание! Протяженность топливных баков (при несовпадении с расчетными сечениями)  должна составлять не менее 0.2 *L    </source>
        <translation>Attention! The length of a fuel tank (where it does not coincide with the design sections)  must be at least 0.2 *L    </translation>
    </message>
    <message>
        <source>Хорда корневая, м</source>
        <translation>Root chord, m</translation>
    </message>
    <message>
        <source>Хорда корневая</source>
        <translation>Root chord</translation>
    </message>
    <message>
        <source>Хорда концевая, м</source>
        <translation>Tip chord, m</translation>
    </message>
    <message>
        <source>Хорда концевая</source>
        <translation>Tip chord</translation>
    </message>
    <message>
        <source>Размах крыла, м</source>
        <translation>Wing span, m</translation>
    </message>
    <message>
        <source>Размах крыла</source>
        <translation>Wing span</translation>
    </message>
    <message>
        <source>Коэффициент безопасности</source>
        <translation>Safety factor</translation>
    </message>
    <message>
        <source>Взлетный вес, т</source>
        <translation>Take-off weight, t</translation>
    </message>
    <message>
        <source>Взлётный вес</source>
        <translation>Take-off weight</translation>
    </message>
    <message>
        <source>т</source>
        <translation>t</translation>
    </message>
    <message>
        <source>Эксплуатационная пергрузка</source>
        <translation>Limit load factor</translation>
    </message>
    <message>
        <source>Эксплуатационная перегрузка</source>
        <translation>Limit load factor</translation>
    </message>
    <message>
        <source>Угол стреловидности, град </source>
        <translation>Sweep angle, deg </translation>
    </message>
    <message>
        <source>Угол стреловидности</source>
        <translation>Sweep angle</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>Относительная  толщина профиля в корневом сечении</source>
        <translation>Thickness-to-chord ratio at the root section</translation>
    </message>
    <message>
        <source>Относительная толщина профиля в корневом сечении</source>
        <translation>Thickness-to-chord ratio at the root section</translation>
    </message>
    <message>
        <source>Относительная толщина профиля в концевом сечении </source>
        <translation>Thickness-to-chord ratio at the tip section </translation>
    </message>
    <message>
        <source>Относительная толщина профиля в концевом сечении</source>
        <translation>Thickness-to-chord ratio at the tip section</translation>
    </message>
    <message>
        <source>Вес крыла, т </source>
        <translation>Wing weight, t </translation>
    </message>
    <message>
        <source>Вес крыла</source>
        <translation>Wing weight</translation>
    </message>
    <message>
        <source>Количество топливных баков</source>
        <translation>Number of fuel tanks</translation>
    </message>
    <message>
        <source>Удельный вес топлива, т/м*м*м </source>
        <translation>Fuel specific weight, t/m³ </translation>
    </message>
    <message>
        <source>Удельный вес топлива</source>
        <translation>Fuel specific weight</translation>
    </message>
    <message>
        <source>т/м³</source>
        <translation>t/m³</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 1</source>
        <translation>Relative circulation, point 1</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 2</source>
        <translation>Relative circulation, point 2</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 3</source>
        <translation>Relative circulation, point 3</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 4</source>
        <translation>Relative circulation, point 4</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 5</source>
        <translation>Relative circulation, point 5</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 6</source>
        <translation>Relative circulation, point 6</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 7</source>
        <translation>Relative circulation, point 7</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 8</source>
        <translation>Relative circulation, point 8</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 9</source>
        <translation>Relative circulation, point 9</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 10</source>
        <translation>Relative circulation, point 10</translation>
    </message>
    <message>
        <source>Относительная циркуляция, точка 11</source>
        <translation>Relative circulation, point 11</translation>
    </message>
    <message>
        <source>Относительная координата начала бака 1</source>
        <translation>Relative coordinate of the start of tank 1</translation>
    </message>
    <message>
        <source>Относительная координата начала бака 2</source>
        <translation>Relative coordinate of the start of tank 2</translation>
    </message>
    <message>
        <source>Относительная координата начала бака 3</source>
        <translation>Relative coordinate of the start of tank 3</translation>
    </message>
    <message>
        <source>Относительная координата начала бака 4</source>
        <translation>Relative coordinate of the start of tank 4</translation>
    </message>
    <message>
        <source>Относительная координата конца бака 1</source>
        <translation>Relative coordinate of the end of tank 1</translation>
    </message>
    <message>
        <source>Относительная координата конца бака 2</source>
        <translation>Relative coordinate of the end of tank 2</translation>
    </message>
    <message>
        <source>Относительная координата конца бака 3</source>
        <translation>Relative coordinate of the end of tank 3</translation>
    </message>
    <message>
        <source>Относительная координата конца бака 4</source>
        <translation>Relative coordinate of the end of tank 4</translation>
    </message>
    <message>
        <source>Хорда начала бака 1</source>
        <translation>Chord at the start of tank 1</translation>
    </message>
    <message>
        <source>Хорда начала бака 2</source>
        <translation>Chord at the start of tank 2</translation>
    </message>
    <message>
        <source>Хорда начала бака 3</source>
        <translation>Chord at the start of tank 3</translation>
    </message>
    <message>
        <source>Хорда начала бака 4</source>
        <translation>Chord at the start of tank 4</translation>
    </message>
    <message>
        <source>Хорда конца бака 1</source>
        <translation>Chord at the end of tank 1</translation>
    </message>
    <message>
        <source>Хорда конца бака 2</source>
        <translation>Chord at the end of tank 2</translation>
    </message>
    <message>
        <source>Хорда конца бака 3</source>
        <translation>Chord at the end of tank 3</translation>
    </message>
    <message>
        <source>Хорда конца бака 4</source>
        <translation>Chord at the end of tank 4</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. топлива в корне</source>
        <translation>Distance from the reference axis to the fuel CG line at the root</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. топлива в конце</source>
        <translation>Distance from the reference axis to the fuel CG line at the tip</translation>
    </message>
    <message>
        <source>Вес агрегата 1</source>
        <translation>Weight of component 1</translation>
    </message>
    <message>
        <source>Вес агрегата 2</source>
        <translation>Weight of component 2</translation>
    </message>
    <message>
        <source>Вес агрегата 3</source>
        <translation>Weight of component 3</translation>
    </message>
    <message>
        <source>Вес агрегата 4</source>
        <translation>Weight of component 4</translation>
    </message>
    <message>
        <source>Вес агрегата 5</source>
        <translation>Weight of component 5</translation>
    </message>
    <message>
        <source>Относительная координата агрегата 1 по Z</source>
        <translation>Relative Z coordinate of component 1</translation>
    </message>
    <message>
        <source>Относительная координата агрегата 2 по Z</source>
        <translation>Relative Z coordinate of component 2</translation>
    </message>
    <message>
        <source>Относительная координата агрегата 3 по Z</source>
        <translation>Relative Z coordinate of component 3</translation>
    </message>
    <message>
        <source>Относительная координата агрегата 4 по Z</source>
        <translation>Relative Z coordinate of component 4</translation>
    </message>
    <message>
        <source>Относительная координата агрегата 5 по Z</source>
        <translation>Relative Z coordinate of component 5</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 1</source>
        <translation>Distance from the reference axis to the CG of component 1</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 2</source>
        <translation>Distance from the reference axis to the CG of component 2</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 3</source>
        <translation>Distance from the reference axis to the CG of component 3</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 4</source>
        <translation>Distance from the reference axis to the CG of component 4</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до Ц.Т. агрегата 5</source>
        <translation>Distance from the reference axis to the CG of component 5</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров давления в корне</source>
        <translation>Distance from the reference axis to the centre of pressure line at the root</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров давления в конце</source>
        <translation>Distance from the reference axis to the centre of pressure line at the tip</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров жесткости в корне</source>
        <translation>Distance from the reference axis to the flexural axis at the root</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии центров жесткости в конце</source>
        <translation>Distance from the reference axis to the flexural axis at the tip</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. крыла в корне</source>
        <translation>Distance from the reference axis to the wing CG line at the root</translation>
    </message>
    <message>
        <source>Расстояние от условной оси до линии Ц.Т. крыла в конце</source>
        <translation>Distance from the reference axis to the wing CG line at the tip</translation>
    </message>
    <message>
        <source>Перерезывающие силы</source>
        <translation>Shear forces</translation>
    </message>
    <message>
        <source>Перерезывающие силы и результирующая</source>
        <translation>Shear forces and their resultant</translation>
    </message>
    <message>
        <source>аэродинамические силы</source>
        <translation>aerodynamic forces</translation>
    </message>
    <message>
        <source>вес крыла</source>
        <translation>wing weight</translation>
    </message>
    <message>
        <source>вес баков</source>
        <translation>tank weight</translation>
    </message>
    <message>
        <source>вес агрегатов</source>
        <translation>component weight</translation>
    </message>
    <message>
        <source>результирующая</source>
        <translation>resultant</translation>
    </message>
    <message>
        <source>Моменты</source>
        <translation>Moments</translation>
    </message>
    <message>
        <source>Моменты и результирующий момент</source>
        <translation>Moments and the resultant moment</translation>
    </message>
    <message>
        <source>результирующий</source>
        <translation>resultant</translation>
    </message>
    <message>
        <source>Т</source>
        <translation>tf</translation>
    </message>
    <message>
        <source>Т/м³</source>
        <translation>tf/m³</translation>
    </message>
    <message>
        <source>Т/м</source>
        <translation>tf/m</translation>
    </message>
    <message>
        <source>Т*м</source>
        <translation>tf·m</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>Не удалось создать временную папку для книги Excel</source>
        <translation>Could not create a temporary folder for the Excel workbook</translation>
    </message>
    <message>
        <source>Книга Excel не записана: </source>
        <translation>Excel workbook not written: </translation>
    </message>
    <message>
        <source>Книга Excel не записана: лист «</source>
        <translation>Excel workbook not written: sheet “</translation>
    </message>
    <message>
        <source>» не создан</source>
        <translation>” not created</translation>
    </message>
    <message>
        <source>Файл «</source>
        <translation>File «</translation>
    </message>
    <message>
        <source>Книга Excel не записана: библиотека не создала книгу</source>
        <translation>Excel workbook not written: the library did not create the workbook</translation>
    </message>
    <message>
        <source>Книга Excel не записана: временный файл не читается</source>
        <translation>Excel workbook not written: the temporary file cannot be read</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Распечатка</source>
        <translation>Listing</translation>
    </message>
</context>
</TS>
