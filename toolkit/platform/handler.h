#pragma once

// The boundary of every event handler: an error that ends a handler is shown
// in the error box of the window's boxes (toolkit/platform/dialogs.h) and the
// program goes on. Nothing reaches Qt's event loop.
//
// A window that switches its controls and timers as its model says in one
// place, a public applyState() (the stands), has it called after each of its
// handlers while it is shown, whether the handler ended or failed: no
// handler can leave the window out of step with its model.

#include "signal/fperror.h"
#include "toolkit/platform/dialogs.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <new>
#include <utility>

namespace tk {

void reportHandlerError(QWidget *window, const QString &message);

template<typename Fn> void runHandler(QWidget *window, Fn &&fn) noexcept
{
    try {
        std::forward<Fn>(fn)();
    } catch (const WindowClosed &) {
        // The window closed under the handler: nothing more to do.
    } catch (const sig::Error &e) {
        reportHandlerError(window, e.message());
    } catch (const std::bad_alloc &) {
        reportHandlerError(window, QStringLiteral("Out of memory"));
    } catch (const std::exception &e) {
        reportHandlerError(window, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportHandlerError(window, QStringLiteral("Unknown error"));
    }
}

// A slot for connect(): calls window->*method inside the boundary, then the
// window's applyState() where it has one.
template<typename Window> auto handler(Window *window, void (Window::*method)())
{
    return [window, method]() {
        runHandler(window, [&] { (window->*method)(); });
        if constexpr (requires { window->applyState(); }) {
            // A closed window stays as its close left it: nothing of it runs on.
            if (window->isVisible())
                runHandler(window, [&] { window->applyState(); });
        }
    };
}

} // namespace tk
