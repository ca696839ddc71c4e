// The help window as a screen reader reads it: a window with the contents list, and the page as
// a document whose text carries each picture's description.
#pragma once

#include <QString>

class QTextDocument;
class QWidget;

namespace tarko {

/// Installs the factory that gives the help window, its page pane and its page browser their
/// accessible interfaces; once per process, before the help window is shown.
void InstallHelpAccessibility();

/// The parts of the help window that a screen reader reads in their own way.
enum class HelpPart { Window = 1, Pane, Page };

/// Marks `widget` as `part` of the help window (a Page must be a QTextBrowser), before anything
/// asks for its accessible interface.
void MarkHelpPart(QWidget& widget, HelpPart part);

/// The text of `document` as a screen reader reads it: the plain text, each picture replaced by
/// "picture: <its alt text>" (or "picture" when it has none).
QString ReadableText(const QTextDocument& document);

}  // namespace tarko
