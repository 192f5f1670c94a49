// Binding, typing and colours. Validation and look-ups are in field_validation.cpp, the rules' sources in
// field_settings.cpp.

#include "controls/fields/field.h"

#include "controls/cursor_watch.h"
#include "controls/fields/field_lookup.h"
#include "framework/controller/controller_window.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace vestar {

// Carries a value between a widget and its cursor's column, and keeps the colour in step with its
// state. Typing passes through beginEdit(), which marks the field as typing and unchecked; leaving
// leads to commit(), which stores the text by takeTyped() and hands over to process(). Changes
// from the cursor's side arrive in cursorChanged(), which keeps or drops what is pending. A hidden
// widget is not redrawn: m_stale notes that its text is old until it is shown or shownText() asks.
// Refused values are kept by record number, since one field serves many rows.
bool isTemporary(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

namespace {

/// The widget of the form that a node stands in: the panel or the window of its outermost node.
QWidget& outermostWidget(const Node& node) {
    // The climb ends at the first parent without a widget. The starting node must have one itself,
    // as the result is dereferenced.
    const Node* outermost = &node;
    while (outermost->parentNode() && outermost->parentNode()->nodeWidget())
        outermost = outermost->parentNode();
    return *outermost->nodeWidget();
}

bool takesEnter(const QWidget& widget, const QWidget& form) {
    return (&widget == &form || form.isAncestorOf(&widget)) && !qobject_cast<const QTabBar*>(&widget);
}

} // namespace

void moveOnByEnter(const Node& node, QWidget& reached) {
    QWidget* window = reached.window();
    const QWidget& form = outermostWidget(node);
    QWidget* at = &reached;
    // The bound of 64 ends the walk when Tab goes round through widgets none of which takes
    // typing; a Tab that moves nothing ends it at once.
    for (int steps = 0; steps < 64 && !takesEnter(*at, form); ++steps) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(at, &tab);
        QWidget* next = window->focusWidget();
        if (!next || next == at)
            break;
        at = next;
    }
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (button && button->isDefault())
        button->click();
}

// The widget is usable here because FieldWidget names it as its first base, so it is built before
// Field. The initialisers read m_source, as the parameter has been moved from.
Field::Field(QWidget& widget, FieldSource source, FieldOptions options, Traits traits)
    : m_widget(widget), m_source(std::move(source)), m_options(std::move(options)), m_traits(traits),
      m_watch(std::make_unique<CursorWatch>(*this, [this](const CursorEvent& event) { cursorChanged(event); })),
      m_ownValue(m_source.shape.blank()) {
    m_watch->follow(m_source.alias);
    m_widget.setObjectName(m_options.name.isEmpty() ? m_source.shape.name : m_options.name);
    if (!m_options.toolTip.isEmpty())
        m_widget.setToolTip(m_options.toolTip);
    // The first character is tested, so an empty status text leaves the widget's own tip.
    if (m_source.declared && *m_source.declared->options().statusText)
        m_widget.setStatusTip(m_source.declared->options().statusText);
    // This touches the widget alone and calls neither display() nor lock(), which the derived
    // class supplies and which cannot be called before it is built.
    applyEditable();
}

// Defined here because the header merely declares CursorWatch and FieldLookup, and their owning
// pointers need the full types to delete them.
Field::~Field() = default;

void Field::bind(Cursor& cursor) {
    m_source.alias = cursor.alias();
    m_watch->follow(cursor);
}

Cursor* Field::boundCursor() const {
    return m_watch->cursor();
}

QString Field::boundAlias() const {
    return boundCursor() ? m_source.alias : QString();
}

void Field::bindControls() {
    boundCursor();
}

int Field::currentRecno() const {
    const Cursor* cursor = boundCursor();
    // An unbound field thus keeps its refusals and its changed mark under number 0.
    return cursor ? cursor->recno() : 0;
}

Value Field::storedValue() const {
    const Cursor* cursor = boundCursor();
    return cursor ? cursor->row().value(shape().name, m_ownValue) : m_ownValue;
}

Value Field::value() const {
    const auto typed = m_typing ? enteredValue() : std::nullopt;
    return typed ? *typed : storedValue();
}

void Field::store(const Value& value) {
    if (Cursor* cursor = boundCursor())
        cursor->set(shape().name, value);
    else
        m_ownValue = shape().fit(value);
    // Reached only when the write did not throw. A failed write leaves the typed text and its
    // flags as they were, on which takeTyped() relies.
    m_typing = m_unreadable = false;
    m_stale = true;
    if (m_widget.isVisible())
        redisplay();
}

// No attempt() here: an error from the write goes on to the caller. A changed mark set earlier
// stays.
void Field::assign(const Value& value) {
    store(value);
    m_unchecked = false;
    refreshStatus();
}

bool Field::setValue(const Value& value) {
    const Value before = storedValue();
    // Pending input counts as a change even if the stored value ends up the same: with "A" stored
    // and "B" typed, setting "A" must still be processed.
    const bool wasPending = m_typing || m_unchecked;
    if (!attempt([&] { store(value); }))
        return false;
    if (wasPending || storedValue() != before) {
        markChanged();
        process();
    }
    return true;
}

void Field::cursorChanged(const CursorEvent& event) {
    const Cursor& cursor = *boundCursor();
    // A field without a declared column takes its shape from the cursor, which may have other
    // columns after a reset. Its own value is blanked to fit the new shape.
    if (event.kind == CursorEvent::Reset && !m_source.declared && cursor.has(shape().name) &&
        cursor.column(shape().name) != shape()) {
        m_source.shape = cursor.column(shape().name);
        m_ownValue = shape().blank();
        formatChanged();
    }
    if (m_typing || m_unchecked) {
        // On another record everything pending is dropped. On the same one, typing survives while
        // the stored value is still the one from before: with 10 stored, an edit elsewhere in the
        // row keeps the text. If the column itself became 12, the typing goes, but m_unchecked
        // stays and the 12 is still checked on leaving.
        if (cursor.recno() != m_changedRecno)
            m_typing = m_unreadable = m_unchecked = false;
        else if (m_typing && storedValue() == m_valueBeforeTyping)
            return;
        else
            m_typing = m_unreadable = false;
    } else if (event.kind == CursorEvent::Edited && event.column >= 0 &&
               (m_stale || event.column != cursor.columnIndex(shape().name))) {
        // Nothing to do: the edit was in another column, or the text is stale already and will be
        // read afresh when needed.
        return;
    }
    m_stale = true;
    if (m_widget.isVisible())
        redisplay();
}

void Field::redisplay() {
    const Cursor* cursor = boundCursor();
    m_stale = false;
    // Typed text is not overwritten, but the lock and the colour are still brought up to date. A
    // cursor without a row locks the field; an unbound field has no such condition.
    if (!m_typing)
        display(storedValue());
    lock(!isEditable() || (cursor && !cursor->hasRow()));
    refreshStatus();
}

void Field::refreshNode() {
    m_stale = true;
    if (m_widget.isVisible())
        redisplay();
}

QString Field::shownText() {
    boundCursor();
    // Brings the text up to date even while the widget is hidden, when the other callers put it
    // off.
    if (m_stale)
        redisplay();
    return displayedText();
}

void Field::beginEdit() {
    // Taken at the first change alone, so that cursorChanged() compares with the value from before
    // the whole entry and not from before the last key.
    if (!m_typing)
        m_valueBeforeTyping = storedValue();
    m_typing = m_unchecked = true;
    m_unreadable = m_leftByKey = false;
    openAsCell(false);
    // The picked row belongs to the value that is now being replaced.
    m_pickedRow.reset();
    attempt([this] { markChanged(); });
}

void Field::edited() {
    beginEdit();
    if (onEdited)
        attempt(onEdited);
}

void Field::chosen() {
    beginEdit();
    // Unlike in edited(), the hook runs after the value has been stored, and not at all when it
    // could not be.
    if (takeTyped() && onEdited)
        attempt(onEdited);
}

void Field::browsed() {
    beginEdit();
}

bool Field::admitsInsertion(qsizetype length) const {
    const int limit = entryFormat().maxLength();
    if (limit == 0 || length <= limit)
        return true;
    notify(QString("Tekst nije umetnut jer je predug. Najveća duljina polja: %1.").arg(limit), std::chrono::seconds(3));
    return false;
}

void Field::refuseKeyWhenFull() const {
    // entered() resets the flag, so the notice comes once for each stay in the field.
    if (std::exchange(m_toldFull, true))
        return;
    notify(QString("Polje je puno. Najveća duljina polja: %1.").arg(entryFormat().maxLength()),
           std::chrono::seconds(3));
}

bool Field::takeTyped() {
    const auto typed = enteredValue();
    // A value that can be read but not written counts as unreadable too. store() clears the flag
    // on success, and this assignment sets it on failure.
    m_unreadable = !typed || !attempt([&] { store(*typed); });
    return !m_unreadable;
}

void Field::commit() {
    // A hook that moves the focus during processing would come back here through FocusOut and
    // start a second round.
    if (m_processing)
        return;
    // If the text cannot be taken, the cursor still holds the old value, so the failure is
    // recorded and that old value is not processed in its place. A field already changed in this
    // row is processed again at each exit, even without new typing.
    if (m_typing && !takeTyped())
        recordOutcome(false);
    else if (awaitsCheck() || isChangedInThisRow())
        process();
}

bool Field::procDataEntry() {
    // Narrower than commit(): a value that has been checked and is merely marked changed does not
    // run through the hooks again.
    if (m_typing || awaitsCheck())
        commit();
    return valueIsValid();
}

void Field::discardTyping() {
    m_typing = m_unreadable = m_unchecked = false;
    refreshNode();
    // refreshNode() does this for a visible widget; a hidden one needs the call for its status and
    // its label.
    refreshStatus();
}

void Field::resetStatus() {
    m_refused.clear();
    m_checkFailed.clear();
    m_pickedRow.reset();
    // Comes last, since it recomputes the colour and must find the refusals gone.
    discardTyping();
}

bool Field::awaitsCheck() const {
    // A check that could not be made is tried again the next time the row's field is left.
    return m_unchecked || m_checkFailed.contains(currentRecno());
}

// One field serves every item of a document. Passing through it on another item must not run its hooks, which would
// overwrite what was entered there by hand.
bool Field::isChangedInThisRow() const {
    return isUpdated() && currentRecno() == m_changedRecno;
}

void Field::markChanged() {
    if (currentRecno() != m_changedRecno)
        m_pickedRow.reset();
    // Set before the status, because the colour worked out there compares this number with the
    // current record.
    m_changedRecno = currentRecno();
    setUpdatedStatus(true, this);
}

void Field::setUpdatedStatus(bool updated, Node* sender) {
    Node::setUpdatedStatus(updated, sender);
    // While a value is being processed, a reset to unchanged leaves the refusals and pending flags
    // alone.
    if (!updated && !m_processing)
        resetStatus();
    refreshStatus();
}

bool Field::isRefusedAt(int position) const {
    const Cursor* cursor = m_refused.isEmpty() ? nullptr : boundCursor();
    if (!cursor || position >= cursor->count())
        return false;
    const auto refused = m_refused.find(cursor->recnoAt(position));
    // A refusal holds for that value and not for the record: once "X1", refused in record 4, has
    // become "X2", the row no longer counts as refused.
    return refused != m_refused.end() && *refused == cursor->at(position).value(shape().name);
}

bool Field::valueIsValid() const {
    if (m_traits.advisory)
        return true;
    // A cell stands for its whole column, so a refused value in another row makes it invalid as
    // well. An ordinary field answers for the current row.
    const Cursor* cursor = m_cell && !m_refused.isEmpty() ? boundCursor() : nullptr;
    for (int position = 0; cursor && position < cursor->count(); ++position) {
        if (isRefusedAt(position))
            return false;
    }
    // Asks statusOfValue() and not statusColour(), so that markNotFound() turns the field red
    // without making it invalid.
    return statusOfValue() != StatusColour::Invalid;
}

StatusColour Field::statusColour() const {
    const StatusColour status = statusOfValue();
    return m_notFound && status != StatusColour::Unchecked ? StatusColour::Invalid : status;
}

void Field::markNotFound(bool notFound) {
    m_notFound = notFound;
    refreshStatus();
}

// The order decides: unreadable text comes before an outstanding check, and that before an earlier
// refusal, so a value being retyped does not stay red from the last one. While isExempt answers
// true, refusals are passed over.
StatusColour Field::statusOfValue() const {
    if (m_unreadable)
        return StatusColour::Invalid;
    if (m_unchecked)
        return m_traits.advisory ? StatusColour::Changed : StatusColour::Unchecked;
    if (!m_refused.isEmpty() && !(isExempt && isExempt())) {
        const auto refused = m_refused.find(currentRecno());
        if (refused != m_refused.end() && *refused == storedValue())
            return StatusColour::Invalid;
    }
    return isChangedInThisRow() ? StatusColour::Changed : StatusColour::Settled;
}

void Field::refreshStatus() {
    const StatusColour colour = statusColour();
    // Many paths end here; without a change of colour the palettes are left alone.
    if (std::exchange(m_colour, colour) == colour)
        return;
    QPalette palette = m_widget.palette();
    // The disabled group is left out, so a disabled field keeps its usual grey.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(group, role, toColor(colour));
        // Entering a field selects its text, which must not hide the red.
        palette.setColor(group, QPalette::Highlight,
                         colour == StatusColour::Invalid ? toColor(colour) : QPalette().color(QPalette::Highlight));
    }
    m_widget.setPalette(palette);

    // An empty field has no text to turn red.
    if (m_label) {
        // Starting from a fresh palette takes an earlier red away when the value is no longer
        // invalid.
        QPalette ofLabel;
        if (colour == StatusColour::Invalid)
            ofLabel.setColor(QPalette::WindowText, toColor(colour));
        m_label->setPalette(ofLabel);
    }
}

bool Field::fieldEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        attempt([this] { rules(); }); // their source may also set a mask
        shownText();
        break;
    case QEvent::ShowToParent:
    // These events report the widget's own showing and hiding even while its parent is hidden, so
    // a label on a page behind follows too.
    case QEvent::HideToParent:
        if (m_label)
            m_label->setVisible(event->type() == QEvent::ShowToParent);
        break;
    case QEvent::EnabledChange:
        if (m_label)
            m_label->setEnabled(m_widget.isEnabled());
        break;
    case QEvent::FocusIn:
        if (!isTemporary(static_cast<QFocusEvent*>(event)->reason()))
            entered();
        break;
    case QEvent::FocusOut:
        // Tab has committed already in leaveByKey(), and the flag keeps FocusOut from doing it
        // again. The reason is tested first, so a switch of windows does not use the flag up.
        if (!isTemporary(static_cast<QFocusEvent*>(event)->reason()) && !std::exchange(m_leftByKey, false))
            commit();
        break;
    case QEvent::KeyPress: return keyPressed(*static_cast<QKeyEvent*>(event));
    default: break;
    }
    return false;
}

std::optional<Qt::FocusReason> Field::focusWithItsPanel(const QEvent& event) {
    const bool out = event.type() == QEvent::FocusOut;
    if (!out && event.type() != QEvent::FocusIn)
        return std::nullopt;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    if (out) {
        // The panel, the outermost form below the main window, is hidden before the keyboard moves on to the one in
        // front; a form shown inside another, and a page, go on committing what was typed as they hide.
        const QWidget* panel = nullptr;
        // The search goes on after a match, so the outermost controller window below the top-level
        // one wins.
        for (const QWidget* outer = m_widget.parentWidget(); outer && !outer->isWindow();
             outer = outer->parentWidget()) {
            if (dynamic_cast<const ControllerWindow*>(outer))
                panel = outer;
        }
        // A hidden panel in a visible window is one that went behind another; if the whole window
        // is gone, the field is left in the ordinary way. Every FocusOut sets the flag anew, so an
        // old answer does not linger.
        m_behindWithPanel = !isTemporary(reason) && panel && panel->isHidden() && panel->window()->isVisible();
        return m_behindWithPanel ? std::optional(Qt::ActiveWindowFocusReason) : std::nullopt;
    }
    // Given back as the panel comes to the front, not entered by Tab or a click.
    const bool back = std::exchange(m_behindWithPanel, false) && reason == Qt::OtherFocusReason;
    return back ? std::optional(Qt::ActiveWindowFocusReason) : std::nullopt;
}

void Field::entered() {
    m_leftByKey = m_toldFull = false;
    if (onEnter)
        attempt(onEnter);
}

void Field::leaveByKey() {
    // If Tab finds nowhere to go, the flag stays set and further Tabs do not commit again until
    // something is typed or the field is entered.
    if (!std::exchange(m_leftByKey, true))
        commit();
}

bool Field::keyPressed(const QKeyEvent& key) {
    // The keypad modifier is let through, since the Enter key there carries it.
    if (key.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier))
        return false;
    if (key.key() == Qt::Key_F5) {
        // A look-up goes before the widget's own list, which is tried when no look-up is named.
        if (!rules().lookup.id.isEmpty() || !openOwnList())
            callLookup();
        return true;
    }
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // In a box of several lines, Enter belongs to the text.
    if (!enter || m_widget.inherits("QPlainTextEdit"))
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent as a key press, so that the widget moves on as for a real Tab, with the commit in
    // focusNextPrevChild() first. The Tab passes this method unhandled and does not loop.
    QCoreApplication::sendEvent(&m_widget, &tab);
    if (QWidget* reached = m_widget.window()->focusWidget())
        moveOnByEnter(*this, *reached);
    return true;
}

bool Field::claimsKey(QKeyCombination key) const {
    if (key.key() == Qt::Key_Escape)
        return takesEsc();
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           !(key.keyboardModifiers() & Qt::ControlModifier);
}

QString Field::caption() const {
    // A caption that was given wins even when it is empty, which is how a declared one is
    // suppressed.
    if (m_options.caption)
        return *m_options.caption;
    return m_source.declared ? QString(m_source.declared->options().caption) : QString();
}

void Field::setCaption(const QString& caption) {
    m_options.caption = caption;
    if (m_label)
        m_label->setText(caption);
    captionChanged();
}

void Field::setLabel(QLabel* label) {
    m_label = label;
    label->setBuddy(&m_widget);
    label->setToolTip(m_widget.toolTip());
    // Tells whether the widget was disabled itself, not merely through a disabled parent, which
    // the label may have in common with it.
    label->setEnabled(!m_widget.testAttribute(Qt::WA_ForceDisabled));
    // A widget that has not been shown yet also counts as hidden; the second test singles out the
    // one hidden on purpose.
    if (m_widget.isHidden() && m_widget.testAttribute(Qt::WA_WState_ExplicitShowHide))
        label->hide();
}

void Field::setEditable(bool editable) {
    if (std::exchange(m_options.readOnly, !editable) == !editable)
        return;
    applyEditable();
    refreshNode();
}

void Field::setLocked(bool locked) {
    if (std::exchange(m_lockedFromOutside, locked) == locked)
        return;
    applyEditable();
    refreshNode();
}

void Field::applyEditable() {
    const bool tabStop = m_options.tabStop && isEditable() && !m_cell;
    m_widget.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    // Without a palette of its own, an editable widget already has the normal background. One that
    // has been read-only or coloured needs it set again.
    if (isEditable() && !m_widget.testAttribute(Qt::WA_SetPalette))
        return;
    QPalette palette = m_widget.palette();
    palette.setColor(QPalette::Base, QPalette().color(isEditable() ? QPalette::Base : QPalette::Window));
    m_widget.setPalette(palette);
}

void Field::setEntryMask(const QString& mask, const QString& format) {
    m_options.mask = mask;
    m_options.format = format;
    // The widget adapts to the mask first, so that the value is then shown by the new rules. Text
    // still being typed is left as it stands.
    formatChanged();
    refreshNode();
}

EntryFormat Field::entryFormat() const {
    // Built at each call, so a new shape or mask takes effect without anything to renew.
    return EntryFormat(shape(), m_options.mask, m_options.format, m_options.maxLength);
}

bool Field::takesEsc() const {
    // A cell is shown only while it is open, and Esc closes it; the form's Esc waits for the next one.
    return m_cell && m_widget.isVisible() && (m_typing || !m_openedByItself);
}

void Field::openAsCell(bool byItself) {
    m_openedByItself = byItself;
    const bool unseen = m_cell && byItself && !m_typing;
    // The effect itself serves as the record of whether the cell is drawn unseen; if that already
    // agrees, there is nothing to switch.
    if (unseen == bool(m_widget.graphicsEffect()))
        return;
    if (unseen) {
        // It keeps the keyboard, but draws nothing: the closed cell beneath shows through.
        auto* effect = new QGraphicsOpacityEffect(&m_widget);
        effect->setOpacity(0);
        m_widget.setGraphicsEffect(effect);
    } else {
        // The widget owns its effect, and setting none deletes it.
        m_widget.setGraphicsEffect(nullptr);
    }
}

void Field::serveAsCell() {
    // Set first, because applyEditable() reads it to take the cell out of the Tab order.
    m_cell = true;
    applyEditable();
    captionChanged();
}

} // namespace vestar
