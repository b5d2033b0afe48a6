// The editor's message boxes and its one question: everything a user is told or asked goes through
// here, so that tests can record it instead of showing it.
#pragma once

#include "EditorMessages.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace deckwerk {

// "Error", "Message" or "Warning".
QString CaptionText(Caption caption);
// Critical for "Error", warning for "Warning", information for "Message".
QMessageBox::Icon MessageIcon(Caption caption);

// Where message boxes go: a modal box with one OK button by default; tests put a recorder here.
using MessageShower = std::function<void(QWidget *parent, const EditorMessage &message)>;
void SetMessageShower(MessageShower shower);
void ShowMessage(QWidget *parent, const EditorMessage &message);
// Shows the message of a refused or failed operation; nothing when it was done.
void ShowOutcome(QWidget *parent, const Outcome &outcome);

// Where Yes/No questions go: a modal box by default; tests answer here. True for Yes.
using QuestionAsker = std::function<bool(QWidget *parent, const EditorMessage &question)>;
void SetQuestionAsker(QuestionAsker asker);
bool AskYesNo(QWidget *parent, const EditorMessage &question);

} // namespace deckwerk
