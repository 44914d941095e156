/*
 * Builds the layer's edit controls on Qt editors: a QLineEdit for one-line edits, a QPlainTextEdit
 * or QTextEdit for multi-line ones, each with a TypingFilter given a callback that counts the
 * characters typing would keep. Create and CreateRich choose the editor from the style, record the
 * style and pass the widget to CreateOverEditor, which wraps it and connects text changes to an
 * EN_CHANGE notice for the parent. Multi-line text leaves the document with "\r\n" line ends and
 * enters it with "\n".
 */
#include "platform/ui/control/edit.h"

#include "platform/ui/control/notify_parent.h"
#include "platform/ui/control/typing_filter.h"
#include "platform/ui/window/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace platform::ui {

namespace {

// A multi-line Qt editor that, without ES_WANTRETURN, leaves Enter to its dialog.
template <class Editor>
class MultiLineEditor final : public Editor {
public:
    explicit MultiLineEditor(bool wantReturn) : wantReturn_(wantReturn) {}

protected:
    // An ignored key event goes on to the parent widgets, so without ES_WANTRETURN the dialog sees
    // Enter instead of the editor taking it.
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !wantReturn_) {
            event->ignore();
            return;
        }
        Editor::keyPressEvent(event);
    }

private:
    bool wantReturn_;
};

template <class Editor>
QWidget* NewMultiLineEditor(UINT style, const char* text) {
    auto* editor = new MultiLineEditor<Editor>((style & ES_WANTRETURN) != 0);
    editor->setPlainText(QtTextOf(text));
    // characterCount includes the document's closing paragraph separator, hence the minus one;
    // "abc" with "b" selected counts 4 - 1 - 1 = 2 characters that stay when typing replaces the
    // selection.
    new detail::TypingFilter(editor, [editor] {
        return editor->document()->characterCount() - 1 - static_cast<int>(editor->textCursor().selectedText().size());
    });
    return editor;
}

QWidget* NewLineEditor(const char* text) {
    auto* editor = new QLineEdit(QtTextOf(text));
    // The same count for one line: "abc" with two characters selected leaves 1.
    new detail::TypingFilter(editor, [editor] {
        return static_cast<int>(editor->text().size() - editor->selectedText().size());
    });
    return editor;
}

// Null for a QLineEdit, which has no document; callers test for QLineEdit first.
QTextDocument* DocumentOf(QWidget* editor) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) return plain->document();
    if (auto* rich = qobject_cast<QTextEdit*>(editor)) return rich->document();
    return nullptr;
}

}  // namespace

BOOL Edit::Create(UINT style, const Rect& rect, Wnd* parent, UINT id, const char* text) {
    // Fails before any widget is made when this edit already has a window or no parent is given.
    if (m_hWnd || !parent) return FALSE;
    QWidget* editor = (style & ES_MULTILINE) ? NewMultiLineEditor<QPlainTextEdit>(style, text) : NewLineEditor(text);
    // Digits-only applies to one-line edits; a multi-line edit keeps ES_NUMBER in style_ with no
    // filter rule.
    if ((style & ES_NUMBER) && !(style & ES_MULTILINE)) detail::TypingFilter::Of(editor)->SetDigitsOnly(true);
    style_ = style;
    return CreateOverEditor(editor, rect, parent, id);
}

BOOL Edit::CreateRich(UINT style, const Rect& rect, Wnd* parent, UINT id, const char* text) {
    if (m_hWnd || !parent) return FALSE;
    auto* editor = NewMultiLineEditor<QTextEdit>(style, text);
    static_cast<QTextEdit*>(editor)->setAcceptRichText(false);
    // ES_MULTILINE is forced so GetKind treats a rich edit with ES_WANTRETURN as a multi-line one.
    style_ = style | ES_MULTILINE;
    return CreateOverEditor(editor, rect, parent, id);
}

BOOL Edit::CreateOverEditor(QWidget* editor, const Rect& rect, Wnd* parent, UINT id) {
    if (!CreateOver(editor, parent, id)) return FALSE;
    MoveWindow(rect, FALSE);
    // Connected once the first text is in: creating an edit is no change of its text.
    const HWND self = m_hWnd;
    // Captures the handle, not this, and looks the window up on each change, so nothing is sent
    // when FromHandle finds no window.
    const auto changed = [self] {
        if (Wnd* edit = FromHandle(self)) detail::NotifyParent(*edit, EN_CHANGE);
    };
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        QObject::connect(line, &QLineEdit::textChanged, changed);
    } else {
        QObject::connect(DocumentOf(editor), &QTextDocument::contentsChanged, changed);
    }
    return TRUE;
}

void Edit::SetLimitText(UINT max) {
    // Without a filter the limit is dropped, and GetLimitText then reports 0.
    if (detail::TypingFilter* typing = detail::TypingFilter::Of(GetWidget())) typing->SetLimit(static_cast<int>(max));
}

UINT Edit::GetLimitText() const {
    const detail::TypingFilter* typing = detail::TypingFilter::Of(GetWidget());
    return typing ? static_cast<UINT>(typing->Limit()) : 0;
}

void Edit::SetWindowText(const char* text) {
    QWidget* editor = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(QtTextOf(text));
    } else if (QTextDocument* document = DocumentOf(editor)) {
        // "a\r\nb" is stored as "a\nb"; GetWindowText turns it back into "a\r\nb".
        document->setPlainText(QtTextOf(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void Edit::GetWindowText(String& text) const {
    const QWidget* editor = GetWidget();
    if (const auto* line = qobject_cast<const QLineEdit*>(editor)) {
        text = AnsiTextOf(line->text());
    } else if (const QTextDocument* document = DocumentOf(const_cast<QWidget*>(editor))) {
        text = AnsiTextOf(document->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    } else {
        text.Empty();
    }
}

void Edit::SetSel(int start, int end) {
    QWidget* editor = GetWidget();
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A negative end selects to the end: "abc" with (1, -1) selects two characters from
        // position 1.
        const int last = end < 0 ? static_cast<int>(line->text().size()) : end;
        line->setSelection(start, last - start);
        return;
    }
    QTextDocument* document = DocumentOf(editor);
    if (!document) return;
    QTextCursor cursor(document);
    // Positions are clamped into the text; for "abc" (length 3) a call with (-5, 10) selects 0 to
    // 3.
    const int length = document->characterCount() - 1;
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    // The cursor built on the document alone changes no view until it is set on the editor.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) plain->setTextCursor(cursor);
    if (auto* rich = qobject_cast<QTextEdit*>(editor)) rich->setTextCursor(cursor);
}

WindowKind Edit::GetKind() const {
    constexpr UINT kWantReturn = ES_MULTILINE | ES_WANTRETURN;
    // WantReturnEdit needs both bits; ES_WANTRETURN on a one-line edit gives a plain Edit.
    return (style_ & kWantReturn) == kWantReturn ? WindowKind::WantReturnEdit : WindowKind::Edit;
}

void Edit::OnTakeOver(Wnd& previous) {
    // Keeps the style of an Edit being taken over; any other kind of window leaves style_ as it
    // is.
    if (const auto* made = dynamic_cast<const Edit*>(&previous)) style_ = made->style_;
}

LRESULT Edit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KILLFOCUS) detail::NotifyParent(*this, EN_KILLFOCUS);
    return Wnd::WindowProc(message, wParam, lParam);
}

}  // namespace platform::ui
