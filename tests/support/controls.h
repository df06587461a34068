#pragma once

// The one way the tests reach a window's controls: by their object names,
// which are the names the stands' handlers are named after. A control that
// is not there ends the test run at once, naming it.

#include <QLatin1String>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

#include <memory>

namespace hstest {

template<typename T> T *control(const QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

// The base of a window's table of controls: a derived struct lists them as
// members, each initialised with find<T>("name").
struct Controls {
    explicit Controls(QWidget *w)
        : window(w)
    {
    }
    template<typename T> T *find(const char *name) const { return control<T>(window, name); }

    QPointer<QWidget> window;
};

// The table of a window's controls, looked up once per window: a window made
// afresh gets a fresh table.
template<typename Table> const Table *controlsOf(QWidget *window)
{
    static std::unique_ptr<Table> table;
    if (!table || table->window != window)
        table = std::make_unique<Table>(window);
    return table.get();
}

} // namespace hstest
