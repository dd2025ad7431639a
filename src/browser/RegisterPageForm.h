#pragma once

#include "browser/RegistrationConditions.h"
#include "browser/RegistrationPrompt.h"

#include <QString>

namespace kaede {

class Clipboard;
class SettingsFolder;

// The state and rules of the register dialog: the proposed name, the two boxes remembered in
// "登録条件.txt", and how OK and キャンセル end it.
class RegisterPageForm {
public:
    RegisterPageForm(SettingsFolder &settings, const QString &proposedName);

    QString text() const { return m_text; }
    // A name is one line: pasted or typed line breaks (CR LF pairs) are removed at once.
    void setText(const QString &text);
    void paste(const Clipboard &clipboard);

    bool toRegistrationList() const { return m_conditions.toRegistrationList; }
    bool toBookmarks() const { return m_conditions.toBookmarks; }
    void setToRegistrationList(bool ticked) { m_conditions.toRegistrationList = ticked; }
    void setToBookmarks(bool ticked) { m_conditions.toBookmarks = ticked; }

    // OK: with at least one box ticked the boxes are remembered and the choice confirmed; with
    // none it is the same as キャンセル.
    RegisterChoice accept();
    RegisterChoice cancel() const { return {}; }

    static QString withoutLineBreaks(const QString &text);

private:
    SettingsFolder &m_settings;
    RegistrationConditions m_conditions;
    QString m_text;
};

} // namespace kaede
