#include "tests/support/scriptedboxes.h"

namespace hstest {

ScriptedBoxes::ScriptedBoxes()
{
    m_previous = tk::setBoxHandler([this](tk::BoxKind kind, QWidget *, const QString &text) {
        const ShownBox box { kind, text };
        m_shown.append(box);
        if (m_whileOpen)
            m_whileOpen(box);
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
    tk::setBoxHandler(std::move(m_previous));
}

QStringList ScriptedBoxes::texts() const
{
    QStringList out;
    for (const ShownBox &b : m_shown)
        out.append(b.text);
    return out;
}

} // namespace hstest
