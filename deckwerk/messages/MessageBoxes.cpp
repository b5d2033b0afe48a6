/*
 * Sends every message and Yes/No question through a hook that can be replaced and is held in a
 * function-local static; an empty hook means a real modal QMessageBox.
 */
#include "MessageBoxes.h"

namespace deckwerk {

namespace {

MessageShower &Shower()
{
    static MessageShower shower;
    return shower;
}

QuestionAsker &Asker()
{
    static QuestionAsker asker;
    return asker;
}

} // namespace

QString CaptionText(Caption caption)
{
    // Message breaks out to the common return, so any value outside the three also gets "Message".
    switch (caption) {
    case Caption::Error:
        return QStringLiteral("Error");
    case Caption::Warning:
        return QStringLiteral("Warning");
    case Caption::Message:
        break;
    }
    return QStringLiteral("Message");
}

QMessageBox::Icon MessageIcon(Caption caption)
{
    switch (caption) {
    case Caption::Error:
        return QMessageBox::Critical;
    case Caption::Warning:
        return QMessageBox::Warning;
    case Caption::Message:
        break;
    }
    return QMessageBox::Information;
}

void SetMessageShower(MessageShower shower) { Shower() = std::move(shower); }

void ShowMessage(QWidget *parent, const EditorMessage &message)
{
    // Setting an empty MessageShower brings back the default box.
    if (Shower()) {
        Shower()(parent, message);
        return;
    }
    QMessageBox box(MessageIcon(message.MessageCaption), CaptionText(message.MessageCaption), message.Text,
                    QMessageBox::Ok, parent);
    box.exec();
}

void ShowOutcome(QWidget *parent, const Outcome &outcome)
{
    // An empty Outcome means the operation was done, and nothing is shown.
    if (outcome)
        ShowMessage(parent, *outcome);
}

void SetQuestionAsker(QuestionAsker asker) { Asker() = std::move(asker); }

bool AskYesNo(QWidget *parent, const EditorMessage &question)
{
    if (Asker())
        return Asker()(parent, question);
    QMessageBox box(MessageIcon(question.MessageCaption), CaptionText(question.MessageCaption), question.Text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Any result other than Yes counts as No.
    return box.exec() == QMessageBox::Yes;
}

} // namespace deckwerk
