#include "form1.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QValidator>

#include <algorithm>
#include <type_traits>
#include <vector>

#include "app_icon.h"
#include "caption_frame.h"
#include "chart_widget.h"
#include "copy_menus.h"
#include "core/message_text.h"
#include "diagram/latin1_text.h"
#include "entry_list_model.h"
#include "fixed_colours.h"
#include "glider_list_dialog.h"
#include "library/listing_order.h"
#include "log_polar_dialog.h"
#include "speed_to_fly_window.h"
#include "window_keys.h"

// The help text is compiled into this static library; its resources must be
// registered by name from outside any namespace.
static void registerHelpResource() { Q_INIT_RESOURCE(resources); }

namespace polar {
namespace {

// Fonts are sized in pixels at 96 dots per inch, so the fixed layout holds
// whatever the screen reports; high-DPI scaling enlarges them with the rest.
QFont fontOf(const FontSpec& design) {
    QFont font(screenFontFamily(design.family));
    font.setPixelSize(qRound(design.points * 96.0 / 72.0));
    font.setBold(design.bold);
    return font;
}

void setBackground(QWidget* widget, QRgb colour) {
    QPalette palette = widget->palette();
    setFixedBackground(palette, QColor(colour));
    widget->setPalette(palette);
}

// Multi-line field texts separate lines with CR LF; the editor uses LF.
QString multiLineToWidget(const std::string& text) {
    return fromLatin1(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
std::string multiLineFromWidget(const QString& text) {
    return toLatin1(QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

// The list's text part takes any typing but never finds it complete, so the
// list box never picks the entry whose name was typed when Enter is pressed
// or the focus leaves it: only choosing an entry from the list picks one.
class TypingPicksNothing : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString&, int&) const override { return Intermediate; }
};

}  // namespace

QFont windowFont() { return fontOf(kArial825); }

char localeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > 0x20 && point.at(0).unicode() <= 0xFF)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

std::string builtInHelpText() {
    registerHelpResource();
    QFile file(QStringLiteral(":/polarhelp.txt"));
    if (!file.open(QIODevice::ReadOnly)) return std::string();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

Form1::Form1(std::unique_ptr<WindowStart> start, const std::function<void()>& awaitStartUp)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      start_(std::move(start)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    setWindowIcon(appIcon());
    setFont(windowFont());
    setFixedSize(twipsToPixels(kWindowWidth), twipsToPixels(kWindowHeight));
    buildControls();
    addCopyLineMenu(lineEdit(FieldId::Text9)->parentWidget(), lineEdit(FieldId::Text9));
    addChartMenu(picture1_);
    addSpeedToFlyEntry(picture1_, [this] { openSpeedToFly(); });
    addWindowKeys({this,
                   {command1_, command2_, command3_, command4_, command5_, cmdEnde_},
                   {findChild<QPlainTextEdit*>(QStringLiteral("Text13")), text5_},
                   command5_,
                   text5_,
                   [this] { run([this] { start_->procedures.Text5_Click(); }); },
                   picture1_});
    connect(command3_, &QPushButton::clicked, this, [this] {
        shownCurves_.clear();
        showCurves();
    });
    picture1_->setAccessibleDescription(shownCurves_.description());

    // A large folder may still be being listed while the controls are built.
    awaitStartUp();
    start_->procedures.setBuiltInHelp(builtInHelpText);
    picture1_->showSurface(start_->chart);
    // Start-up has run: show what it left in the fields, and its messages.
    pushFields();
    showState();
    start_->messages.forwardTo(*this);
    suchErgebnis_->blockSignals(true);
    // Names become texts only when shown; a list of 100,000 names stays quick.
    entryList_ = new EntryListModel(start_->procedures.entries(), suchErgebnis_);
    suchErgebnis_->setModel(entryList_);
    const int shownRow = start_->procedures.selectedEntry().value_or(-1);
    suchErgebnis_->setCurrentIndex(shownRow);
    if (!start_->procedures.selectedEntry()) suchErgebnis_->setEditText(QString());
    if (!start_->procedures.entriesOrdered())
        entryList_->holdOrderFor(shownRow, [this] { awaitOrder(); });
    suchErgebnis_->blockSignals(false);
    connect(suchErgebnis_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        awaitOrder();
        run([this, index] { start_->procedures.SuchErgebnis_Click(index); });
    });
    addGliderListEntry(picture1_, suchErgebnis_, [this] { openGliderList(); });
    addLogPolarEntry(picture1_, [this] { openLogPolar(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Form1::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // Queued: runs once the whole window has been painted and handed over.
    QMetaObject::invokeMethod(
        this, [this] { startOrdering(); }, Qt::QueuedConnection);
}

void Form1::startOrdering() {
    if (start_->procedures.entriesOrdered() || ordering_.valid()) return;
    // The order is work for later: it starts once the window system has
    // drawn the first frame, so that on a machine with few cores it never
    // takes the processor from the display server while it draws the window.
    QGuiApplication::sync();
    // Events handled meanwhile may have asked for the order and made it.
    if (start_->procedures.entriesOrdered() || ordering_.valid()) return;
    ordering_ = std::async(std::launch::async, [this, entries = start_->procedures.entries()] {
        // A copy: the window may show the shared entries meanwhile.
        CatalogueEntries ordered =
            std::make_shared<const std::vector<CatalogueEntry>>(inListOrder(*entries));
        QMetaObject::invokeMethod(
            this, [this] { awaitOrder(); }, Qt::QueuedConnection);
        return ordered;
    });
}

void Form1::awaitOrder() {
    if (!start_->procedures.entriesOrdered()) {
        if (ordering_.valid()) {
            start_->procedures.orderEntries(ordering_.get());
        } else {
            start_->procedures.orderEntries();
        }
    }
    entryList_->showOrdered(start_->procedures.entries());
}

bool Form1::pickPolarFile(const std::filesystem::path& fileName) {
    awaitOrder();
    const auto& entries = *start_->procedures.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].file != fileName) continue;
        const int index = static_cast<int>(i);
        // Picking the entry already shown raises no change of selection.
        if (suchErgebnis_->currentIndex() == index) {
            run([this, index] { start_->procedures.SuchErgebnis_Click(index); });
        } else {
            suchErgebnis_->setCurrentIndex(index);
        }
        return true;
    }
    return false;
}

void Form1::buildControls() {
    // In this order: what is made later lies in front where controls overlap.
    buildBackground();
    buildCaptions();
    buildPointFields();
    buildCommandRow();
    buildChart();
    buildExportLine();
    buildSpeedTable();
    buildHelpAndExit();
    buildBanner();
    buildModelRow();
    tieLabels();
    setTabOrder();
    connectCommands();
}

template <typename Control>
Control* Form1::make(const char* name) {
    const ControlSpec& design = controlSpec(name);
    QWidget* container =
        design.container ? findChild<QWidget*>(QLatin1String(design.container)) : this;
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, ChartWidget>) {
        control = new ChartWidget(chartAreaSize(), container);
    } else {
        control = new Control(container);
    }
    control->setObjectName(QLatin1String(design.name));
    control->setGeometry(pixelPlace(design));
    if (design.font.family) control->setFont(fontOf(design.font));
    if (design.toolTip) control->setToolTip(QString::fromLatin1(design.toolTip));
    const QString spoken = spokenName(design);
    if (!spoken.isEmpty()) control->setAccessibleName(spoken);
    if (design.field) fieldWidgets_[static_cast<std::size_t>(*design.field)] = control;
    if constexpr (std::is_same_v<Control, QLabel>) {
        control->setText(QString::fromLatin1(design.caption));
        control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (design.text) {
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText, QColor(*design.text));
            control->setPalette(palette);
        }
    }
    if constexpr (std::is_same_v<Control, QFrame>) {
        // A bordered panel; one with colours of its own fills its background.
        control->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        control->setLineWidth(kPanelBorder);
        if (design.background) {
            control->setAutoFillBackground(true);
            QPalette palette = control->palette();
            palette.setColor(QPalette::Window, QColor(*design.background));
            if (design.text) palette.setColor(QPalette::WindowText, QColor(*design.text));
            control->setPalette(palette);
        }
    }
    if constexpr (std::is_same_v<Control, CaptionFrame>) {
        control->setTitle(QString::fromLatin1(design.caption));
        if (design.text) {
            // The frame's own colour where it reads: a dark theme's background
            // keeps the theme's text.
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText,
                             readableOr(QColor(*design.text), palette.color(QPalette::Window),
                                        palette.color(QPalette::WindowText)));
            control->setPalette(palette);
        }
    }
    if constexpr (std::is_same_v<Control, QPlainTextEdit>) {
        if (design.background) setBackground(control, *design.background);
    }
    return control;
}

QLineEdit* Form1::makeField(const char* name) {
    auto* field = make<QLineEdit>(name);
    field->setFrame(false);
    field->setTextMargins(0, 0, 0, 0);
    const ControlSpec& design = controlSpec(name);
    if (design.background) setBackground(field, *design.background);
    return field;
}

QPushButton* Form1::makeButton(const char* name) {
    auto* button = make<QPushButton>(name);
    button->setText(QString::fromLatin1(controlSpec(name).caption));
    button->setAutoDefault(false);
    return button;
}

void Form1::buildBackground() {
    // The background panel covers the window but a strip at the right and bottom.
    make<QFrame>("Picture3");
}

void Form1::buildCaptions() {
    // Labels and the line lie behind every other control of the panel.
    for (const ControlSpec& design : kControls) {
        if (design.kind == ControlKind::Label && design.container == std::string_view("Picture3"))
            make<QLabel>(design.name);
    }
    // The line takes the colour of the window's text.
    auto* line1 = make<QWidget>("Line1");
    line1->setAutoFillBackground(true);
    QPalette palette = line1->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
    line1->setPalette(palette);
}

void Form1::buildPointFields() {
    for (const char* name : {"Text1(1)", "Text2(1)", "Text3(1)", "Text1(2)", "Text2(2)", "Text3(2)",
                             "Text1(3)", "Text2(3)", "Text3(3)", "Text4", "Text12"})
        makeField(name);
    for (int i = 1; i <= 3; ++i) {
        lineEdit(Text1(i))->installEventFilter(this);
        lineEdit(Text2(i))->installEventFilter(this);
    }
}

void Form1::buildCommandRow() {
    suchErgebnis_ = make<QComboBox>("SuchErgebnis");
    suchErgebnis_->setEditable(true);
    // Its size is fixed: no need to measure every name.
    suchErgebnis_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Typing neither adds an entry nor picks one: only choosing from the list does.
    suchErgebnis_->setInsertPolicy(QComboBox::NoInsert);
    suchErgebnis_->setDuplicatesEnabled(true);
    suchErgebnis_->setCompleter(nullptr);
    suchErgebnis_->setValidator(new TypingPicksNothing(suchErgebnis_));
    command2_ = makeButton("Command2");
    command4_ = makeButton("Command4");
    command1_ = makeButton("Command1");
}

void Form1::buildChart() {
    picture1_ = make<ChartWidget>("Picture1");
    text5_ = make<QPlainTextEdit>("Text5");
    text5_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text5_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text5_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text5_->hide();
    text5_->viewport()->installEventFilter(this);
    command3_ = makeButton("Command3");
    command3_->raise();
}

void Form1::buildExportLine() {
    make<CaptionFrame>("Frame1");
    // Shown, never typed into: disabled, yet meant to be read and copied.
    QLineEdit* text9 = makeField("Text9");
    QPalette palette = text9->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(*controlSpec("Text9").background));
    palette.setColor(QPalette::Disabled, QPalette::Text, kDisabledLineText);
    text9->setPalette(palette);
    text9->setEnabled(false);
}

void Form1::buildSpeedTable() {
    make<CaptionFrame>("Frame4");
    auto* text13 = make<QPlainTextEdit>("Text13");
    text13->setLineWrapMode(QPlainTextEdit::NoWrap);
    text13->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text13->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text13->setAccessibleDescription(
        QStringLiteral("Rows: V Horizontal in km/h, Sink Rate in m/s, Glide Ratio"));
    for (const char* name : {"Label24", "Label30", "Label31"}) make<QLabel>(name);
}

void Form1::buildHelpAndExit() {
    command5_ = makeButton("Command5");
    cmdEnde_ = makeButton("cmdEnde");
}

void Form1::buildBanner() {
    make<QFrame>("Picture4");
    make<QLabel>("Label13")->setAlignment(Qt::AlignCenter);
}

void Form1::buildModelRow() {
    for (const char* name : {"Text7(3)", "Text7(2)", "Text7(1)"}) makeField(name);
}

void Form1::tieLabels() {
    for (const ControlSpec& design : kControls) {
        if (design.kind != ControlKind::Label || !design.nameOf) continue;
        findChild<QLabel*>(QLatin1String(design.name))
            ->setBuddy(findChild<QWidget*>(QLatin1String(design.nameOf)));
    }
}

void Form1::setTabOrder() {
    // In the order of the tab places; labels and panels take no focus. The
    // speeds go Text1(1), Text1(3), Text1(2) by Tab as the window always has;
    // Enter and the arrow keys go down the column in order.
    std::vector<const ControlSpec*> order;
    for (const ControlSpec& design : kControls) {
        if (design.tab >= 0) order.push_back(&design);
    }
    std::sort(order.begin(), order.end(),
              [](const ControlSpec* x, const ControlSpec* y) { return x->tab < y->tab; });
    QWidget* previous = nullptr;
    for (const ControlSpec* design : order) {
        QWidget* widget = findChild<QWidget*>(QLatin1String(design->name));
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    findChild<QWidget*>(QLatin1String(order.front()->name))->setFocus();
}

void Form1::connectCommands() {
    connect(command1_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command1_Click(); }); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command2_Click(); }); });
    connect(command3_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command3_Click(); }); });
    connect(command4_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command4_Click(); }); });
    connect(command5_, &QPushButton::clicked, this,
            [this] { run([this] { start_->procedures.Command5_Click(); }); });
    connect(cmdEnde_, &QPushButton::clicked, this, &QWidget::close);
}

QLineEdit* Form1::lineEdit(FieldId id) const {
    return qobject_cast<QLineEdit*>(fieldWidgets_[static_cast<std::size_t>(id)]);
}

template <typename Procedure>
void Form1::run(Procedure procedure) {
    const int countBefore = start_->procedures.state().curveCount;
    pullFields();
    procedure();
    pushFields();
    showState();
    const PolarState& state = start_->procedures.state();
    const std::optional<PolarFigures> figures =
        state.listedFlight
            ? std::optional<PolarFigures>(polarFigures(state.listedFlight->flown.polar))
            : std::nullopt;
    shownCurves_.afterCommand(countBefore, state.curveCount, state.polarName,
                              start_->procedures.fields().text(FieldId::Text12), figures,
                              state.listedFlight);
    showCurves();
}

void Form1::showCurves() {
    picture1_->setAccessibleDescription(shownCurves_.description());
    picture1_->setToolTip(shownCurves_.toolTip());
    if (speedToFly_) speedToFly_->showCurves(shownCurves_.curves());
}

void Form1::openSpeedToFly() {
    if (!speedToFly_) {
        speedToFly_ = new SpeedToFlyWindow(start_->procedures.decimalSeparator(), this);
        speedToFly_->showCurves(shownCurves_.curves());
    }
    speedToFly_->show();
    speedToFly_->raise();
    speedToFly_->activateWindow();
}

void Form1::openGliderList() {
    auto read = readGliderList(shippedGliderList());
    if (const auto* problem = std::get_if<GliderListProblem>(&read)) {
        showMessage("The glider list " + shippedGliderList().string() +
                    " cannot be read: " + problem->reason);
        return;
    }
    auto* dialog = new GliderListDialog(
        std::get<std::vector<GliderEntry>>(std::move(read)), start_->procedures.directory(),
        [this](const std::filesystem::path& fileName) { addAndPick(fileName); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void Form1::openLogPolar() {
    // The list only offers a weight and wing area: without it they stay empty.
    auto read = readGliderList(shippedGliderList());
    auto* gliders = std::get_if<std::vector<GliderEntry>>(&read);
    auto* dialog = new LogPolarDialog(
        start_->procedures.directory(), gliders ? std::move(*gliders) : std::vector<GliderEntry>(),
        start_->procedures.decimalSeparator(),
        [this](const std::filesystem::path& fileName) { addAndPick(fileName); }, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void Form1::addAndPick(const std::filesystem::path& fileName) {
    awaitOrder();
    WindowProcedures& procedures = start_->procedures;
    procedures.addEntry(fileName.string());
    // The list shows its new rows without a pick of its own.
    suchErgebnis_->blockSignals(true);
    entryList_->showEntries(procedures.entries());
    suchErgebnis_->setCurrentIndex(procedures.selectedEntry().value_or(-1));
    suchErgebnis_->blockSignals(false);
    pickPolarFile(fileName);
}

void Form1::pullFields() {
    for (int i = 0; i < kFieldCount; ++i) {
        const auto id = static_cast<FieldId>(i);
        // No procedure reads the help panel, whose text may be a whole file.
        if (id == FieldId::Text5) continue;
        QWidget* widget = fieldWidgets_[static_cast<std::size_t>(i)];
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            start_->procedures.fields().load(id, heldTextOf(edit->text()));
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
            start_->procedures.fields().load(id, multiLineFromWidget(text->toPlainText()));
        }
    }
}

void Form1::pushFields() {
    for (FieldId id : start_->procedures.fields().takeChanged()) {
        QWidget* widget = fieldWidgets_[static_cast<std::size_t>(id)];
        const std::string& text = start_->procedures.fields().text(id);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edit->setText(fromHeldText(text));
            edit->setCursorPosition(0);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
            plain->setPlainText(multiLineToWidget(text));
        }
    }
}

void Form1::showState() {
    command3_->setEnabled(start_->procedures.clearEnabled());
    text5_->setVisible(start_->procedures.helpVisible());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text5_->viewport() && event->type() == QEvent::MouseButtonPress) {
        run([this] { start_->procedures.Text5_Click(); });
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int keyCode = static_cast<QKeyEvent*>(event)->key();
        for (int i = 1; i <= 3; ++i) {
            FocusTarget target = FocusTarget::Stay;
            if (watched == lineEdit(Text1(i)))
                target = Text1_KeyDown(i, keyCode);
            else if (watched == lineEdit(Text2(i)))
                target = Text2_KeyDown(i, keyCode);
            else
                continue;
            if (target == FocusTarget::Stay) return false;
            focusTargetOf(target)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* Form1::focusTargetOf(FocusTarget target) const {
    switch (target) {
        case FocusTarget::Text1_1: return lineEdit(Text1(1));
        case FocusTarget::Text1_2: return lineEdit(Text1(2));
        case FocusTarget::Text1_3: return lineEdit(Text1(3));
        case FocusTarget::Text2_1: return lineEdit(Text2(1));
        case FocusTarget::Text2_2: return lineEdit(Text2(2));
        case FocusTarget::Text2_3: return lineEdit(Text2(3));
        case FocusTarget::Command4: return command4_;
        case FocusTarget::Stay: break;
    }
    return nullptr;
}

void Form1::showMessage(const std::string& latin1Text) {
    // The message comes up as a procedure ends: let the window show its outcome first.
    pushFields();
    showState();
    // Names and texts from files are in messages: their control characters
    // are shown, not used. A name in another script makes the message UTF-8.
    const TextBytes bytes = isWideUtf8(latin1Text) ? TextBytes::Utf8 : TextBytes::Latin1;
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kWindowCaption),
                    fromHeldText(printableText(latin1Text, bytes)), QMessageBox::Ok,
                    isVisible() ? this : nullptr);
    box.exec();
}

}  // namespace polar
