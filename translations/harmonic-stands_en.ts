<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Form1</name>
    <message>
        <source>Гармонические колебания</source>
        <translation>Harmonic oscillations</translation>
    </message>
    <message>
        <source>Обучающий стенд </source>
        <translation>Training stands </translation>
    </message>
    <message>
        <source>Знакомство с гармоническими колебаниями</source>
        <translation>Introduction to harmonic oscillations</translation>
    </message>
    <message>
        <source>Векторное представление гармонических колебаний</source>
        <translation>Vector representation of harmonic oscillations</translation>
    </message>
    <message>
        <source>Символическое представление гармонических колебаний</source>
        <translation>Symbolic representation of harmonic oscillations</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Язык программы; сменится при следующем запуске</source>
        <translation>The program&apos;s language; a new choice takes effect at the next start</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Справка (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Вариант, студент, группа</source>
        <translation>Variant, student, group</translation>
    </message>
    <message>
        <source>Вариант проверок знаний, имя студента и группа</source>
        <translation>The knowledge checks' variant, the student's name and group</translation>
    </message>
    <message>
        <source>Вариант…</source>
        <translation>Variant…</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Наш сайт:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>далее</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>Form_stend1</name>
    <message>
        <source>Знакомство с гармоническими колебаниями</source>
        <translation>Introduction to harmonic oscillations</translation>
    </message>
    <message>
        <source>Осциллограмма</source>
        <translation>Oscillogram</translation>
    </message>
    <message>
        <source>Осциллограмма напряжения U(t)</source>
        <translation>Oscillogram of the voltage U(t)</translation>
    </message>
    <message>
        <source>Формула: U(t) = Um·sin(2·π·F·t + φ)</source>
        <translation>Formula: U(t) = Um·sin(2·π·F·t + φ)</translation>
    </message>
    <message>
        <source>Формула для расчета:</source>
        <translation>Formula used:</translation>
    </message>
    <message>
        <source>Построение графика</source>
        <translation>Building a graph</translation>
    </message>
    <message>
        <source>Формула для построения: U(t) = Um·sin(2·π·F·t + φ), значения Um, F и φ вводятся в поля</source>
        <translation>Formula for the graph: U(t) = Um·sin(2·π·F·t + φ); enter Um, F and φ in the fields</translation>
    </message>
    <message>
        <source>Амплитуда Um, вольты</source>
        <translation>Amplitude Um, volts</translation>
    </message>
    <message>
        <source>Частота F, в единицах из списка под полем</source>
        <translation>Frequency F, in the unit chosen below the field</translation>
    </message>
    <message>
        <source>Начальная фаза φ, градусы</source>
        <translation>Initial phase φ, degrees</translation>
    </message>
    <message>
        <source>вольты</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>Единицы частоты F</source>
        <translation>Unit of the frequency F</translation>
    </message>
    <message>
        <source>герц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>килогерц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>мегагерц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>градусы</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Построить график</source>
        <translation>Build the graph</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>начальное значение</source>
        <translation>initial value</translation>
    </message>
    <message>
        <source>шаг изменения</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Единицы частоты демонстрации</source>
        <translation>Unit of the demonstration frequency</translation>
    </message>
    <message>
        <source>Начальное значение амплитуды, вольты</source>
        <translation>Initial amplitude, volts</translation>
    </message>
    <message>
        <source>Начальное значение частоты, в единицах из списка слева</source>
        <translation>Initial frequency, in the unit chosen on the left</translation>
    </message>
    <message>
        <source>Начальное значение фазы, градусы</source>
        <translation>Initial phase, degrees</translation>
    </message>
    <message>
        <source>Шаг изменения амплитуды, вольты</source>
        <translation>Amplitude step, volts</translation>
    </message>
    <message>
        <source>Шаг изменения частоты, в единицах из списка слева</source>
        <translation>Frequency step, in the unit chosen on the left</translation>
    </message>
    <message>
        <source>Шаг изменения фазы, градусы</source>
        <translation>Phase step, degrees</translation>
    </message>
    <message>
        <source>Начать демонстрацию</source>
        <translation>Start the demonstration</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Приостанавливает и продолжает демонстрацию; клавиши Ctrl+P</source>
        <translation>Pauses and resumes the demonstration; shortcut Ctrl+P</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>pause</translation>
    </message>
    <message>
        <source>Выйти из демонстрации</source>
        <translation>Leave the demonstration</translation>
    </message>
    <message>
        <source>Проверка знаний</source>
        <translation>Knowledge check</translation>
    </message>
    <message>
        <source>Период T и сдвиг ΔT исходного графика; F = 1/T, φ = 360·ΔT/T</source>
        <translation>Period T and shift ΔT of the given graph; F = 1/T, φ = 360·ΔT/T</translation>
    </message>
    <message>
        <source>Период T исходного графика, секунды</source>
        <translation>Period T of the given graph, seconds</translation>
    </message>
    <message>
        <source>Сдвиг ΔT исходного графика, секунды</source>
        <translation>Shift ΔT of the given graph, seconds</translation>
    </message>
    <message>
        <source>Расчитайте параметры, постройте график, сравните, что получилось</source>
        <translation>Work out the parameters, build the graph and compare the two</translation>
    </message>
    <message>
        <source>Выйти из режима</source>
        <translation>End the check</translation>
    </message>
    <message>
        <source>выйти из режима</source>
        <translation>end the check</translation>
    </message>
    <message>
        <source>Выход из стенда</source>
        <translation>Leave the stand</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Отчёт о работе: сохранить в PDF или напечатать; клавиши Ctrl+R</source>
        <translation>The lab report: save as PDF or print; keys Ctrl+R</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
</context>
<context>
    <name>Form_stend2</name>
    <message>
        <source>Векторное представление гармонических колебаний</source>
        <translation>Vector representation of harmonic oscillations</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Plots</translation>
    </message>
    <message>
        <source>Пустые графики</source>
        <translation>Empty plots</translation>
    </message>
    <message>
        <source>Формула для расчета:</source>
        <translation>Formula used:</translation>
    </message>
    <message>
        <source>Построение графиков</source>
        <translation>Building graphs</translation>
    </message>
    <message>
        <source>Цветовой ключ</source>
        <translation>Color key</translation>
    </message>
    <message>
        <source>Синяя полоса под формулой U1, красная под формулой U2</source>
        <translation>A blue bar under the U1 formula, a red one under the U2 formula</translation>
    </message>
    <message>
        <source>вольты</source>
        <translation>volts</translation>
    </message>
    <message>
        <source>герцы</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>градусы</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Построить первый график</source>
        <translation>Build the first graph</translation>
    </message>
    <message>
        <source>Построить оба графика одновременно</source>
        <translation>Build both graphs at once</translation>
    </message>
    <message>
        <source>Амплитуда U1, В</source>
        <translation>Amplitude of U1, V</translation>
    </message>
    <message>
        <source>Частота U1, Гц</source>
        <translation>Frequency of U1, Hz</translation>
    </message>
    <message>
        <source>Начальная фаза U1, градусы</source>
        <translation>Initial phase of U1, degrees</translation>
    </message>
    <message>
        <source>Амплитуда U2, В</source>
        <translation>Amplitude of U2, V</translation>
    </message>
    <message>
        <source>Частота U2, Гц</source>
        <translation>Frequency of U2, Hz</translation>
    </message>
    <message>
        <source>Начальная фаза U2, градусы</source>
        <translation>Initial phase of U2, degrees</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Начальные условия введите в поле &quot;Построение графиков&quot;, здесь выберите соответствующие интервалы изменений</source>
        <translation>Enter the starting values under &quot;Building graphs&quot; and choose here how much each of them changes at every step</translation>
    </message>
    <message>
        <source>Шаг амплитуды U1, В</source>
        <translation>Amplitude step of U1, V</translation>
    </message>
    <message>
        <source>Шаг частоты U1, Гц</source>
        <translation>Frequency step of U1, Hz</translation>
    </message>
    <message>
        <source>Шаг начальной фазы U1, градусы</source>
        <translation>Initial phase step of U1, degrees</translation>
    </message>
    <message>
        <source>Шаг амплитуды U2, В</source>
        <translation>Amplitude step of U2, V</translation>
    </message>
    <message>
        <source>Шаг частоты U2, Гц</source>
        <translation>Frequency step of U2, Hz</translation>
    </message>
    <message>
        <source>Шаг начальной фазы U2, градусы</source>
        <translation>Initial phase step of U2, degrees</translation>
    </message>
    <message>
        <source>Только первый график</source>
        <translation>First graph only</translation>
    </message>
    <message>
        <source>Оба графика</source>
        <translation>Both graphs</translation>
    </message>
    <message>
        <source>запуск демонстрации</source>
        <translation>Start the demonstration</translation>
    </message>
    <message>
        <source>следующая демонстрация</source>
        <translation>Next demonstration</translation>
    </message>
    <message>
        <source>пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Приостанавливает и продолжает демонстрацию; клавиши Ctrl+P</source>
        <translation>Pauses and resumes the demonstration; shortcut Ctrl+P</translation>
    </message>
    <message>
        <source>выход из демонстрации</source>
        <translation>Leave the demonstration</translation>
    </message>
    <message>
        <source>Проверка знаний</source>
        <translation>Knowledge check</translation>
    </message>
    <message>
        <source>Расчитайте параметры, постройте график, сравните, что получилось, зная следующее:</source>
        <translation>Work out the parameters from the values below, build your graph and compare the two:</translation>
    </message>
    <message>
        <source>Период T, с</source>
        <translation>Period T, s</translation>
    </message>
    <message>
        <source>Сдвиг во времени ΔT, с</source>
        <translation>Time shift ΔT, s</translation>
    </message>
    <message>
        <source>Выход из режима</source>
        <translation>End the check</translation>
    </message>
    <message>
        <source>Выход из стенда</source>
        <translation>Leave the stand</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Отчёт о работе: сохранить в PDF или напечатать; клавиши Ctrl+R</source>
        <translation>The lab report: save as PDF or print; keys Ctrl+R</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
</context>
<context>
    <name>Form_stend3</name>
    <message>
        <source>Символическое представление гармонических колебаний</source>
        <translation>Symbolic representation of harmonic oscillations</translation>
    </message>
    <message>
        <source>Векторная диаграмма и осциллограмма</source>
        <translation>Vector diagram and oscillogram</translation>
    </message>
    <message>
        <source>Слева векторная диаграмма, справа осциллограмма напряжений частотой 50 Гц.</source>
        <translation>The vector diagram on the left, an oscillogram of 50 Hz voltages on the right.</translation>
    </message>
    <message>
        <source>Часть1</source>
        <translation>Part 1</translation>
    </message>
    <message>
        <source>Цвета сигналов</source>
        <translation>Signal colours</translation>
    </message>
    <message>
        <source>Синий квадрат: сигнал U1, красный квадрат: сигнал U2</source>
        <translation>Blue square: signal U1; red square: signal U2</translation>
    </message>
    <message>
        <source>Модуль комплексной амплитуды U1, В</source>
        <translation>Magnitude of the complex amplitude of U1, V</translation>
    </message>
    <message>
        <source>Аргумент комплексной амплитуды U1, градусы</source>
        <translation>Argument of the complex amplitude of U1, degrees</translation>
    </message>
    <message>
        <source>Амплитуда U1, В</source>
        <translation>Amplitude of U1, V</translation>
    </message>
    <message>
        <source>Начальная фаза U1, градусы</source>
        <translation>Initial phase of U1, degrees</translation>
    </message>
    <message>
        <source>Модуль комплексной амплитуды U2, В</source>
        <translation>Magnitude of the complex amplitude of U2, V</translation>
    </message>
    <message>
        <source>Аргумент комплексной амплитуды U2, градусы</source>
        <translation>Argument of the complex amplitude of U2, degrees</translation>
    </message>
    <message>
        <source>Амплитуда U2, В</source>
        <translation>Amplitude of U2, V</translation>
    </message>
    <message>
        <source>Начальная фаза U2, градусы</source>
        <translation>Initial phase of U2, degrees</translation>
    </message>
    <message>
        <source>шаг изменения:</source>
        <translation>step:</translation>
    </message>
    <message>
        <source>Шаг изменения амплитуды U1, В в секунду</source>
        <translation>Amplitude step of U1, V per second</translation>
    </message>
    <message>
        <source>Шаг изменения фазы U1, градусов в секунду</source>
        <translation>Phase step of U1, degrees per second</translation>
    </message>
    <message>
        <source>Шаг изменения амплитуды U2, В в секунду</source>
        <translation>Amplitude step of U2, V per second</translation>
    </message>
    <message>
        <source>Шаг изменения фазы U2, градусов в секунду</source>
        <translation>Phase step of U2, degrees per second</translation>
    </message>
    <message>
        <source>Построить первый график</source>
        <translation>Build the first graph</translation>
    </message>
    <message>
        <source>Построить оба графика одновременно</source>
        <translation>Build both graphs at once</translation>
    </message>
    <message>
        <source>Демонстрация</source>
        <translation>Demonstration</translation>
    </message>
    <message>
        <source>Демонстрация, часть 1</source>
        <translation>Demonstration, part 1</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Пауза демонстрации, часть 1</source>
        <translation>Pause the demonstration, part 1</translation>
    </message>
    <message>
        <source>Приостанавливает и продолжает демонстрацию части 1. Клавиши Ctrl+P.</source>
        <translation>Pauses and resumes the demonstration of part 1. Shortcut Ctrl+P.</translation>
    </message>
    <message>
        <source>Остановить демонстрацию</source>
        <translation>Stop the demonstration</translation>
    </message>
    <message>
        <source>Остановить демонстрацию, часть 1</source>
        <translation>Stop the demonstration, part 1</translation>
    </message>
    <message>
        <source>Проверка знаний</source>
        <translation>Knowledge check</translation>
    </message>
    <message>
        <source>Проверка знаний, часть 1</source>
        <translation>Knowledge check, part 1</translation>
    </message>
    <message>
        <source>Часть2</source>
        <translation>Part 2</translation>
    </message>
    <message>
        <source>Uma алгебраической формы, В</source>
        <translation>Uma of the algebraic form, V</translation>
    </message>
    <message>
        <source>Ump алгебраической формы, В</source>
        <translation>Ump of the algebraic form, V</translation>
    </message>
    <message>
        <source>Um показательной формы, В</source>
        <translation>Um of the exponential form, V</translation>
    </message>
    <message>
        <source>φ показательной формы, градусы</source>
        <translation>φ of the exponential form, degrees</translation>
    </message>
    <message>
        <source>Uma под корнем, В</source>
        <translation>Uma under the root, V</translation>
    </message>
    <message>
        <source>Ump под корнем, В</source>
        <translation>Ump under the root, V</translation>
    </message>
    <message>
        <source>Um по Uma и Ump, В</source>
        <translation>Um from Uma and Ump, V</translation>
    </message>
    <message>
        <source>Um в расчете Uma, В</source>
        <translation>Um in the calculation of Uma, V</translation>
    </message>
    <message>
        <source>φ в расчете Uma, градусы</source>
        <translation>φ in the calculation of Uma, degrees</translation>
    </message>
    <message>
        <source>Uma = Um·cos φ, В</source>
        <translation>Uma = Um·cos φ, V</translation>
    </message>
    <message>
        <source>Ump в числителе арктангенса, В</source>
        <translation>Ump in the numerator of the arctangent, V</translation>
    </message>
    <message>
        <source>Uma в знаменателе арктангенса, В</source>
        <translation>Uma in the denominator of the arctangent, V</translation>
    </message>
    <message>
        <source>φ по Uma и Ump, градусы</source>
        <translation>φ from Uma and Ump, degrees</translation>
    </message>
    <message>
        <source>Um в расчете Ump, В</source>
        <translation>Um in the calculation of Ump, V</translation>
    </message>
    <message>
        <source>φ в расчете Ump, градусы</source>
        <translation>φ in the calculation of Ump, degrees</translation>
    </message>
    <message>
        <source>Ump = Um·sin φ, В</source>
        <translation>Ump = Um·sin φ, V</translation>
    </message>
    <message>
        <source>Расчитать по Um и частоте</source>
        <translation>Calculate from Um and φ</translation>
    </message>
    <message>
        <source>Расчитать по Uma и Ump</source>
        <translation>Calculate from Uma and Ump</translation>
    </message>
    <message>
        <source>Демонстрация, часть 2</source>
        <translation>Demonstration, part 2</translation>
    </message>
    <message>
        <source>Пауза демонстрации, часть 2</source>
        <translation>Pause the demonstration, part 2</translation>
    </message>
    <message>
        <source>Приостанавливает и продолжает демонстрацию части 2. Клавиши Ctrl+P.</source>
        <translation>Pauses and resumes the demonstration of part 2. Shortcut Ctrl+P.</translation>
    </message>
    <message>
        <source>Остановить демонстрацию, часть 2</source>
        <translation>Stop the demonstration, part 2</translation>
    </message>
    <message>
        <source>Проверка знаний, часть 2</source>
        <translation>Knowledge check, part 2</translation>
    </message>
    <message>
        <source>Следующий шаг расчетов</source>
        <translation>Next calculation step</translation>
    </message>
    <message>
        <source>Прекратить расчеты</source>
        <translation>Stop the calculation</translation>
    </message>
    <message>
        <source>Выход из стенда</source>
        <translation>Leave the stand</translation>
    </message>
    <message>
        <source>проверка знаний</source>
        <translation>knowledge check</translation>
    </message>
    <message>
        <source>Период T, с</source>
        <translation>Period T, s</translation>
    </message>
    <message>
        <source>Сдвиг ΔT, с</source>
        <translation>Shift ΔT, s</translation>
    </message>
    <message>
        <source>выход из режима</source>
        <translation>end the check</translation>
    </message>
    <message>
        <source>выход из режима проверки, часть 1</source>
        <translation>end the knowledge check, part 1</translation>
    </message>
    <message>
        <source>Амплитуда задания Um, В</source>
        <translation>Amplitude Um of the exercise, V</translation>
    </message>
    <message>
        <source>Ваш ответ Uma, В</source>
        <translation>Your answer Uma, V</translation>
    </message>
    <message>
        <source>Начальная фаза задания φ, градусы</source>
        <translation>Initial phase φ of the exercise, degrees</translation>
    </message>
    <message>
        <source>Ваш ответ Ump, В</source>
        <translation>Your answer Ump, V</translation>
    </message>
    <message>
        <source>Построить график</source>
        <translation>Build the graph</translation>
    </message>
    <message>
        <source>Построить график ответа</source>
        <translation>Build the graph of the answer</translation>
    </message>
    <message>
        <source>Выход из режима</source>
        <translation>End the check</translation>
    </message>
    <message>
        <source>Выход из режима проверки, часть 2</source>
        <translation>End the knowledge check, part 2</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Отчёт о работе: сохранить в PDF или напечатать; клавиши Ctrl+R</source>
        <translation>The lab report: save as PDF or print; keys Ctrl+R</translation>
    </message>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
</context>
<context>
    <name>Form_variant</name>
    <message>
        <source>Лабораторная работа</source>
        <translation>Lab work</translation>
    </message>
    <message>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Целое число от 1 до 99; пусто — без варианта</source>
        <translation>A whole number from 1 to 99; empty for no variant</translation>
    </message>
    <message>
        <source>от 1 до 99; пусто — без варианта</source>
        <translation>1 to 99; empty for none</translation>
    </message>
    <message>
        <source>&amp;Студент:</source>
        <translation>&amp;Student:</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>&amp;Группа:</source>
        <translation>&amp;Group:</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Вариант, имя и группа хранятся только до закрытия программы.</source>
        <translation>The variant, name and group are kept only until the program closes.</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Язык программы сменится при следующем запуске.</source>
        <translation>The language will change the next time you start the program.</translation>
    </message>
    <message>
        <source>Задан вариант %1</source>
        <translation>Variant %1 is set</translation>
    </message>
    <message>
        <source>Вариант не задан</source>
        <translation>No variant is set</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>:/pictures/splash_slide1.jpg</source>
        <translation>:/pictures/en/splash_slide1.jpg</translation>
    </message>
    <message>
        <source>:/pictures/splash_slide2.jpg</source>
        <translation>:/pictures/en/splash_slide2.jpg</translation>
    </message>
    <message>
        <source>:/pictures/splash_slide3.jpg</source>
        <translation>:/pictures/en/splash_slide3.jpg</translation>
    </message>
    <message>
        <source>:/pictures/splash_header.jpg</source>
        <translation>:/pictures/en/splash_header.jpg</translation>
    </message>
</context>
<context>
    <name>TForm_stend1</name>
    <message>
        <source>:/pictures/stend1_exam.jpg</source>
        <translation>:/pictures/en/stend1_exam.jpg</translation>
    </message>
</context>
<context>
    <name>TForm_stend3</name>
    <message>
        <source>%1: амплитуда %2 В, начальная фаза %3°, %4</source>
        <translation>%1: amplitude %2 V, initial phase %3°, %4</translation>
    </message>
    <message>
        <source>:/pictures/stend3_exam1.jpg</source>
        <translation>:/pictures/en/stend3_exam1.jpg</translation>
    </message>
    <message>
        <source>Слева векторная диаграмма, справа осциллограмма напряжений частотой 50 Гц</source>
        <translation>The vector diagram on the left, an oscillogram of 50 Hz voltages on the right</translation>
    </message>
    <message>
        <source>. Сигналы не построены.</source>
        <translation>. No signals built.</translation>
    </message>
    <message>
        <source>шкала напряжений до %1 В</source>
        <translation>voltage scale up to %1 V</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
</context>
<context>
    <name>TForm_variant</name>
    <message>
        <source>Вариант — целое число от %1 до %2; оставьте поле пустым, чтобы работать без варианта.</source>
        <translation>The variant is a whole number from %1 to %2; leave the field empty to work without a variant.</translation>
    </message>
    <message>
        <source>Вариант: %1</source>
        <translation>Variant: %1</translation>
    </message>
    <message>
        <source>Вариант…</source>
        <translation>Variant…</translation>
    </message>
</context>
<context>
    <name>app::AnswerKey</name>
    <message>
        <source>после %1 нужно значение</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>неверный диапазон вариантов «%1» для --answer-key: нужен номер N или диапазон N-M, где %2 ≤ N ≤ M ≤ %3</source>
        <translation>bad range of variants "%1" for --answer-key: give a number N or a range N-M with %2 ≤ N ≤ M ≤ %3</translation>
    </message>
    <message>
        <source>неверное число заданий «%1» для --exercises: нужно целое число от 1 до %2</source>
        <translation>bad number of exercises "%1" for --exercises: give a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1» для ключа ответов; допустимы --answer-key N-M, --exercises N, --output файл.pdf|файл.csv, --force, --lang en|ru</source>
        <translation>unknown option "%1" for the answer key; accepted: --answer-key N-M, --exercises N, --output file.pdf|file.csv, --force, --lang en|ru</translation>
    </message>
    <message>
        <source>нужен файл ключа ответов: --output ключ.pdf или --output ключ.csv</source>
        <translation>the answer key needs a file: --output key.pdf or --output key.csv</translation>
    </message>
    <message>
        <source>файл ключа ответов «%1» должен оканчиваться на .pdf или .csv</source>
        <translation>the answer key file "%1" must end in .pdf or .csv</translation>
    </message>
    <message>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <source>Проверка</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Um, В</source>
        <translation>Um, V</translation>
    </message>
    <message>
        <source>F, Гц</source>
        <translation>F, Hz</translation>
    </message>
    <message>
        <source>φ, град</source>
        <translation>φ, deg</translation>
    </message>
    <message>
        <source>T, с</source>
        <translation>T, s</translation>
    </message>
    <message>
        <source>ΔT, с</source>
        <translation>ΔT, s</translation>
    </message>
    <message>
        <source>Uma, В</source>
        <translation>Uma, V</translation>
    </message>
    <message>
        <source>Ump, В</source>
        <translation>Ump, V</translation>
    </message>
    <message>
        <source>Ключ ответов к проверкам знаний: вариант %1</source>
        <translation>Answer key to the knowledge checks: variant %1</translation>
    </message>
    <message>
        <source>Ключ ответов к проверкам знаний: варианты %1–%2</source>
        <translation>Answer key to the knowledge checks: variants %1–%2</translation>
    </message>
    <message>
        <source>Гармонические колебания</source>
        <translation>Harmonic oscillations</translation>
    </message>
    <message>
        <source>Гармонические колебания. Заданий каждой проверки: %1, в порядке их начала; T и ΔT — как в полях стенда. Страница %2 из %3.</source>
        <translation>Harmonic oscillations. Exercises of each check: %1, in the order they start; T and ΔT as the stand's fields show them. Page %2 of %3.</translation>
    </message>
    <message>
        <source>«%1» — это папка, а не файл</source>
        <translation>"%1" is a folder, not a file</translation>
    </message>
    <message>
        <source>файл «%1» уже есть; чтобы заменить его, добавьте --force</source>
        <translation>the file "%1" exists already; add --force to replace it</translation>
    </message>
    <message>
        <source>не удалось записать «%1»: %2</source>
        <translation>could not write "%1": %2</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <source>неверный вариант «%1» для --variant: нужно целое число от %2 до %3</source>
        <translation>bad variant "%1" for --variant: give a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>язык программы: en — английский, ru — русский; без него — выбранный в меню, а без выбора — язык рабочего стола</source>
        <translation>the program&apos;s language: en English, ru Russian; without it the one chosen in the menu or, with no choice made, the desktop&apos;s</translation>
    </message>
    <message>
        <source>крупно, для проектора: окна так велики, как позволяет экран, но не больше чем вдвое</source>
        <translation>large, for a projector: the windows as large as the screen allows, at most twice their size</translation>
    </message>
    <message>
        <source>вариант лабораторной работы, целое число от %1 до %2</source>
        <translation>the variant of the lab work, a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>написать ключ ответов к проверкам знаний для вариантов от N до M (или для одного N), не открывая окон</source>
        <translation>write the answer key of the knowledge checks for the variants N to M (or the one variant N), without a window</translation>
    </message>
    <message>
        <source>заданий каждой проверки в ключе, от 1 до %1; без него — %2</source>
        <translation>exercises of every check in the key, 1 to %1; without it %2</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>файл ключа ответов: .pdf или .csv</source>
        <translation>the answer key&apos;s file: .pdf or .csv</translation>
    </message>
    <message>
        <source>заменить файл ключа ответов, если он уже есть</source>
        <translation>replace the answer key&apos;s file if it exists</translation>
    </message>
    <message>
        <source>показать эту справку и выйти</source>
        <translation>show this help and end</translation>
    </message>
    <message>
        <source>показать версию программы и выйти</source>
        <translation>show the program&apos;s version and end</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option "%1"</translation>
    </message>
    <message>
        <source>%1 пишется без значения</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>лишний аргумент «%1»</source>
        <translation>unexpected argument "%1"</translation>
    </message>
    <message>
        <source>%1 — только для ключа ответов, вместе с --answer-key</source>
        <translation>%1 belongs to the answer key, with --answer-key</translation>
    </message>
    <message>
        <source>Использование:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>[параметры]</source>
        <translation>[options]</translation>
    </message>
    <message>
        <source>Обучающие стенды по гармоническим колебаниям. Без параметров программа открывает свои окна; с --answer-key пишет ключ ответов к проверкам знаний, не открывая окон.</source>
        <translation>Training stands on harmonic oscillations. Without options the program opens its windows; with --answer-key it writes the answer key of the knowledge checks without opening a window.</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Options:</translation>
    </message>
</context>
<context>
    <name>sig::Number</name>
    <message>
        <source>,</source>
        <comment>decimal separator</comment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>sig::Readout</name>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>мкс</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>нс</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>U = %1 В</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>|U| = %1 В</source>
        <translation>|U| = %1 V</translation>
    </message>
    <message>
        <source>ΔU = %1 В</source>
        <translation>ΔU = %1 V</translation>
    </message>
    <message>
        <source>1/Δt = %1 Гц</source>
        <translation>1/Δt = %1 Hz</translation>
    </message>
</context>
<context>
    <name>stend1</name>
    <message>
        <source>t, c</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>красный график с неизвестными параметрами</source>
        <translation>red graph with unknown parameters</translation>
    </message>
    <message>
        <source>Осциллограмма: %1, шаг по напряжению %2 В, по времени %3 %4</source>
        <translation>Oscillogram: %1, voltage step %2 V, time step %3 %4</translation>
    </message>
    <message>
        <source>осциллограмма</source>
        <translation>oscillogram</translation>
    </message>
</context>
<context>
    <name>stend2</name>
    <message>
        <source>:/pictures/stend2_exam.jpg</source>
        <translation>:/pictures/en/stend2_exam.jpg</translation>
    </message>
    <message>
        <source>t, c</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>; %1 В на деление</source>
        <translation>; %1 V per division</translation>
    </message>
    <message>
        <source>Кривая и вектор загаданного сигнала, красные</source>
        <translation>Curve and vector of the hidden signal, in red</translation>
    </message>
    <message>
        <source>Кривая и вектор %1, синие</source>
        <translation>Curve and vector of %1, in blue</translation>
    </message>
    <message>
        <source>; кривая и вектор загаданного сигнала, красные</source>
        <translation>; curve and vector of the hidden signal, in red</translation>
    </message>
    <message>
        <source>; кривая и вектор %1, красные</source>
        <translation>; curve and vector of %1, in red</translation>
    </message>
    <message>
        <source>Пустые графики: слева векторная диаграмма, справа напряжение от времени, %1 В на деление</source>
        <translation>Empty plots: the vector diagram on the left, voltage against time on the right, %1 V per division</translation>
    </message>
    <message>
        <source>векторная диаграмма</source>
        <translation>vector diagram</translation>
    </message>
    <message>
        <source>график напряжений</source>
        <translation>voltage graph</translation>
    </message>
</context>
<context>
    <name>stend3</name>
    <message>
        <source>Введите исходные значения параметров в поля, помеченые цветом, и нажмите &quot;Следующий шаг рассчетов.&quot;</source>
        <translation>Enter the starting values in the coloured fields and press &quot;Next calculation step&quot;.</translation>
    </message>
    <message>
        <source>Вы ввели некорректные параметры.</source>
        <translation>The values you entered are not valid.</translation>
    </message>
    <message>
        <source>Расчет закончен.</source>
        <translation>The calculation is complete.</translation>
    </message>
    <message>
        <source>Демонстрация завершена.</source>
        <translation>The demonstration is over.</translation>
    </message>
    <message>
        <source>t, мc</source>
        <translation>t, ms</translation>
    </message>
    <message>
        <source>векторная диаграмма</source>
        <translation>vector diagram</translation>
    </message>
    <message>
        <source>осциллограмма</source>
        <translation>oscillogram</translation>
    </message>
    <message>
        <source>Uma, В</source>
        <translation>Uma, V</translation>
    </message>
    <message>
        <source>Ump, В</source>
        <translation>Ump, V</translation>
    </message>
</context>
<context>
    <name>tk::Checks</name>
    <message>
        <source>Стенд 1</source>
        <translation>Stand 1</translation>
    </message>
    <message>
        <source>Стенд 2</source>
        <translation>Stand 2</translation>
    </message>
    <message>
        <source>Стенд 3, часть 1</source>
        <translation>Stand 3, part 1</translation>
    </message>
    <message>
        <source>Стенд 3, часть 2</source>
        <translation>Stand 3, part 2</translation>
    </message>
</context>
<context>
    <name>tk::Dialogs</name>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Kortiwan. Гармонические колебания</source>
        <translation>Kortiwan. Harmonic oscillations</translation>
    </message>
</context>
<context>
    <name>tk::Export</name>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Сохранить данные</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>Изображения PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>график.png</source>
        <translation>graph.png</translation>
    </message>
    <message>
        <source>график.csv</source>
        <translation>graph.csv</translation>
    </message>
    <message>
        <source>такой папки нет</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>это имя папки</source>
        <translation>that is the name of a folder</translation>
    </message>
    <message>
        <source>нет права записи в эту папку или в этот файл</source>
        <translation>you may not write to this folder or this file</translation>
    </message>
    <message>
        <source>данные не записались (возможно, диск заполнен)</source>
        <translation>the data could not be written (the disk may be full)</translation>
    </message>
    <message>
        <source>ошибка записи</source>
        <translation>a write error</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл «%1»: %2. Выберите другую папку или другое имя</source>
        <translation>Could not save the file “%1”: %2. Choose another folder or another name</translation>
    </message>
    <message>
        <source>t, с</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>Сохранить отчёт</source>
        <translation>Save the report</translation>
    </message>
    <message>
        <source>Документы PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
    <message>
        <source>отчёт.pdf</source>
        <translation>report.pdf</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует. Заменить его?</source>
        <translation>The file “%1” exists already. Replace it?</translation>
    </message>
</context>
<context>
    <name>tk::Help</name>
    <message>
        <source>help/ru</source>
        <translation>help/en</translation>
    </message>
    <message>
        <source>Справка — Гармонические колебания</source>
        <translation>Help — Harmonic oscillations</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Назад (Alt+Влево)</source>
        <translation>Back (Alt+Left)</translation>
    </message>
    <message>
        <source>Вперёд ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Вперёд (Alt+Вправо)</source>
        <translation>Forward (Alt+Right)</translation>
    </message>
    <message>
        <source>A−</source>
        <translation>A−</translation>
    </message>
    <message>
        <source>Мельче</source>
        <translation>Smaller text</translation>
    </message>
    <message>
        <source>Мельче (Ctrl+−)</source>
        <translation>Smaller (Ctrl+−)</translation>
    </message>
    <message>
        <source>A+</source>
        <translation>A+</translation>
    </message>
    <message>
        <source>Крупнее</source>
        <translation>Larger text</translation>
    </message>
    <message>
        <source>Крупнее (Ctrl++)</source>
        <translation>Larger (Ctrl++)</translation>
    </message>
    <message>
        <source>Найти…</source>
        <translation>Find…</translation>
    </message>
    <message>
        <source>Найти в тексте</source>
        <translation>Find in the text</translation>
    </message>
    <message>
        <source>Найти (Ctrl+F)</source>
        <translation>Find (Ctrl+F)</translation>
    </message>
    <message>
        <source>Содержание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>▲</source>
        <translation>▲</translation>
    </message>
    <message>
        <source>Предыдущее</source>
        <translation>Previous match</translation>
    </message>
    <message>
        <source>Предыдущее (Shift+F3)</source>
        <translation>Previous (Shift+F3)</translation>
    </message>
    <message>
        <source>▼</source>
        <translation>▼</translation>
    </message>
    <message>
        <source>Следующее</source>
        <translation>Next match</translation>
    </message>
    <message>
        <source>Следующее (F3)</source>
        <translation>Next (F3)</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>Закрыть поиск</source>
        <translation>Close the search</translation>
    </message>
    <message>
        <source>Закрыть поиск (Esc)</source>
        <translation>Close the search (Esc)</translation>
    </message>
    <message>
        <source>Найти:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
</context>
<context>
    <name>tk::LabWork</name>
    <message>
        <source>вариант %1, задание %2</source>
        <translation>variant %1, exercise %2</translation>
    </message>
</context>
<context>
    <name>tk::PlotCursors</name>
    <message>
        <source>Убрать маркеры</source>
        <translation>Remove markers</translation>
    </message>
    <message>
        <source>маркер %1: %2</source>
        <translation>marker %1: %2</translation>
    </message>
    <message>
        <source>Маркеры: </source>
        <translation>Markers: </translation>
    </message>
</context>
<context>
    <name>tk::Report</name>
    <message>
        <source>%1, задание %2</source>
        <translation>%1, exercise %2</translation>
    </message>
    <message>
        <source>не задан</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Стенд:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Дата и время:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Оценка преподавателя: %1</source>
        <translation>Teacher&apos;s mark: %1</translation>
    </message>
    <message>
        <source>… и ещё значений, не уместившихся на странице: %1</source>
        <translation>… and values that did not fit on the page: %1</translation>
    </message>
    <message>
        <source>Не удалось напечатать отчёт: принтер недоступен</source>
        <translation>The report could not be printed: the printer is not available</translation>
    </message>
</context>
<context>
    <name>tk::StandWindow</name>
    <message>
        <source>Отчёт…</source>
        <translation>Report…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
</context>
<context>
    <name>tk::SurfaceWidget</name>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Сохранить данные (CSV)…</source>
        <translation>Save data (CSV)…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>tk::Texts</name>
    <message>
        <source>Вы довольны результатом?</source>
        <translation>Are you happy with the result?</translation>
    </message>
    <message>
        <source>Один из параметров достиг предела, демонстрация завершена.</source>
        <translation>One of the parameters has reached its limit; the demonstration is over.</translation>
    </message>
    <message>
        <source>U(t),вольт</source>
        <translation>U(t), volts</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество вольт. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the amplitude incorrectly. It must be between %1 and %2 V.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество герц. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the frequency incorrectly. It must be between %1 and %2.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество градусов. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the initial phase incorrectly. It must be between %1 and %2 degrees.</translation>
    </message>
    <message>
        <source>Проверьте себя, по готовому графику определите его параметры, и постройте свой график. Посмотрите насколько Ваш график отличается от исходного.</source>
        <translation>Test yourself: work out the parameters of the graph shown and build your own graph. See how much your graph differs from the original.</translation>
    </message>
    <message>
        <source>U(t) задания (параметры скрыты), В</source>
        <translation>U(t) of the exercise (parameters hidden), V</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество вольт в функции U1. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the amplitude of U1 incorrectly. It must be between %1 and %2 V.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество герц в функции U1. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the frequency of U1 incorrectly. It must be between %1 and %2 Hz.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество градусов в функции U1. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the initial phase of U1 incorrectly. It must be between %1 and %2 degrees.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество вольт в функции U2. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the amplitude of U2 incorrectly. It must be between %1 and %2 V.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество герц в функции U2. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the frequency of U2 incorrectly. It must be between %1 and %2 Hz.</translation>
    </message>
    <message>
        <source>Вы неправильно ввели количество градусов в функции U2. Это значение должно быть в интервале от %1 до %2</source>
        <translation>You entered the initial phase of U2 incorrectly. It must be between %1 and %2 degrees.</translation>
    </message>
    <message>
        <source>%1, В</source>
        <translation>%1, V</translation>
    </message>
</context>
</TS>
