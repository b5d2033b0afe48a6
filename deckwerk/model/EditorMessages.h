// The fixed texts the editor shows in its message boxes, and the answer of a user operation: nothing
// when it was done, or the message to show.
#pragma once

#include <QString>

#include <optional>

namespace deckwerk {

// The caption of a message box.
enum class Caption { Error, Message, Warning };

struct EditorMessage {
    QString Text;
    Caption MessageCaption = Caption::Message;

    bool operator==(const EditorMessage &) const = default;
};

// Nothing: the operation was done. A message: it was refused, or it ran into a failure (the
// stamping of symbols), and the window shows the message.
using Outcome = std::optional<EditorMessage>;

inline const QString kSelectCardText = QStringLiteral("Please select a card!");
inline const QString kNoUndoText = QStringLiteral("There is no undo information!");
inline const QString kNewProjectQuestion = QStringLiteral("Do you want to start a new project?");
inline const QString kNoSourcePathText = QStringLiteral("Error reading source path. Please reinstall game");

inline EditorMessage SelectCardMessage() { return {kSelectCardText, Caption::Message}; }
inline EditorMessage NoUndoMessage() { return {kNoUndoText, Caption::Warning}; }

} // namespace deckwerk
