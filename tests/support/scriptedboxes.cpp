/*
 * Installs a box handler on construction and puts the previous one back on destruction, so nested
 * objects on the same services must go in reverse order of creation.
 */
#include "tests/support/scriptedboxes.h"

namespace hstest {

ScriptedBoxes::ScriptedBoxes(tk::Services &services)
    : m_services(services)
{
    m_previous = services.setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) {
        const ShownBox box { kind, text };
        m_shown.append(box);
        if (m_whileOpen)
            m_whileOpen(box);
        // Looked at after the callback, which can therefore still queue the answer to this very
        // box.
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        switch (kind) {
        case tk::BoxKind::Warning:
        case tk::BoxKind::Question:
            return tk::Answer::Yes;
        default:
            return tk::Answer::Ok;
        }
    });
}

ScriptedBoxes::~ScriptedBoxes()
{
    m_services.setBoxHandler(std::move(m_previous));
}

QStringList ScriptedBoxes::texts() const
{
    QStringList out;
    for (const ShownBox &b : m_shown)
        out.append(b.text);
    return out;
}

} // namespace hstest
