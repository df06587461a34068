#include "toolkit/features/services.h"

#include <QVariant>
#include <QWidget>

namespace tk {

namespace {

// The property of a served window that points to its services.
constexpr char kServicesProperty[] = "tk_services";

} // namespace

Services::Services() = default;
Services::~Services() = default;

void Services::serve(QWidget *window)
{
    window->setProperty(kServicesProperty, QVariant::fromValue(static_cast<void *>(this)));
    m_boxes.serve(window);
}

Services *Services::of(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    return static_cast<Services *>(widget->window()->property(kServicesProperty).value<void *>());
}

} // namespace tk
