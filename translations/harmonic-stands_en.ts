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
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Язык программы сменится при следующем запуске.</source>
        <translation>The language will change the next time you start the program.</translation>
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
    <name>sig::Number</name>
    <message>
        <source>,</source>
        <comment>decimal separator</comment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>stend2</name>
    <message>
        <source>:/pictures/stend2_exam.jpg</source>
        <translation>:/pictures/en/stend2_exam.jpg</translation>
    </message>
    <message>
        <source>U(t),вольт</source>
        <translation>U(t), volts</translation>
    </message>
    <message>
        <source>t, c</source>
        <translation>t, s</translation>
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
        <source>Проверьте себя, по готовому графику определите его параметры, и постройте свой график. Посмотрите насколько Ваш график отличается от исходного.</source>
        <translation>Test yourself: work out the parameters of the graph shown and build your own graph. See how much your graph differs from the original.</translation>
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
        <source>U(t) задания (параметры скрыты), В</source>
        <translation>U(t) of the exercise (parameters hidden), V</translation>
    </message>
    <message>
        <source>%1(t) = %2·sin(2·π·%3·t%4°), В</source>
        <translation>%1(t) = %2·sin(2·π·%3·t%4°), V</translation>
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
</context>
</TS>
