#pragma once

// Replaces the message boxes of a set of services for the lifetime of the
// object: records every box (kind and text) and answers with the queued
// answers, or with the default answer when the queue is empty.

#include "toolkit/features/services.h"

#include <QList>
#include <QString>

#include <functional>

namespace hstest {

struct ShownBox {
    tk::BoxKind kind;
    QString text;
};

class ScriptedBoxes {
public:
    explicit ScriptedBoxes(tk::Services &services);
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes &) = delete;
    ScriptedBoxes &operator=(const ScriptedBoxes &) = delete;

    void queue(tk::Answer answer) { m_answers.append(answer); }
    // Runs while the box is "open" (e.g. to tick a timer meanwhile).
    void setWhileOpen(std::function<void(const ShownBox &)> fn) { m_whileOpen = std::move(fn); }

    const QList<ShownBox> &shown() const { return m_shown; }
    int count() const { return int(m_shown.size()); }
    QStringList texts() const;
    void clear() { m_shown.clear(); }

private:
    QList<ShownBox> m_shown;
    QList<tk::Answer> m_answers;
    std::function<void(const ShownBox &)> m_whileOpen;
    tk::Services &m_services;
    tk::BoxHandler m_previous;
};

} // namespace hstest
