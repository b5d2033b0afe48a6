// The fixed texts of the editor's file and clipboard work: projects, cardsets, preview, clipboard.
#pragma once

#include "EditorMessages.h"

#include <QString>

namespace deckwerk {

inline const QString kNotValidProjectText = QStringLiteral("Not a valid project file!");
inline const QString kOverwriteQuestion = QStringLiteral("Do you want to overwrite the existing file?");
inline const QString kNoPictureLoadedText = QStringLiteral("There is no picture loaded yet!");
// Paste and Paste Card word their refusal differently; both are shown as they have always been.
inline const QString kNoClipboardPictureText = QStringLiteral("Wrong or no data in clipboard!");
inline const QString kNoClipboardCardText = QStringLiteral("Wrong or no date in clipboard!");
// The same words with Small cards, whose pictures are 86 x 128.
inline const QString kClipboardCardSizeText = QStringLiteral("The picture on the clipboard is not 174x258!");

inline EditorMessage NotValidProjectMessage() { return {kNotValidProjectText, Caption::Message}; }
inline EditorMessage OverwriteQuestion() { return {kOverwriteQuestion, Caption::Warning}; }

} // namespace deckwerk
