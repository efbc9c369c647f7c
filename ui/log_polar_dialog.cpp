/*
 * Builds the "Polar from Flight Log" dialog and the "Save as Polar" form it opens. Log paths
 * gather in files_ and the file list, and any change to them or to the airspeed choice runs
 * work(). work() reads every log, fits the glides and shows either the report and the picture or a
 * refusal. It keeps the usable logs in logs_ and the fit in fit_. Save opens PolarFileForm, whose
 * Save button calls writePolarFile with the three texts, and a file that gets written is handed to
 * picked_.
 */
#include "log_polar_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <thread>
#include <variant>

#include "cli/fit_mode.h"
#include "copy_menus.h"
#include "core/glide_polar.h"
#include "core/message_text.h"
#include "core/polar_fit.h"
#include "library/glider_polar.h"
#include "library/igc_file.h"
#include "library/log_glides.h"
#include "library/model_name.h"
#include "library/new_polar_file.h"
#include "library/same_logs.h"
#include "writable_place.h"

namespace polar {

// The picture --log-polar --chart draws, scaled to the room it has and
// kept in its proportions.
class FitPictureView : public QWidget {
public:
    // The minimum is half the picture's natural size in each direction; the layout may stretch the
    // view beyond sizeHint.
    explicit FitPictureView(QWidget* parent) : QWidget(parent) {
        setMinimumSize(kFitPictureWidth / 2, kFitPictureHeight / 2);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    void show(FitPicture picture) {
        picture_ = std::move(picture);
        update();
    }

    QSize sizeHint() const override { return QSize(kFitPictureWidth, kFitPictureHeight); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The smaller of the two ratios keeps the proportions. For a view twice the picture's
        // width and exactly its height, scale is 1, and the translation leaves (width -
        // kFitPictureWidth) / 2 empty on each side, so the picture is centred.
        const double scale =
            std::min(width() / double(kFitPictureWidth), height() / double(kFitPictureHeight));
        painter.translate((width() - kFitPictureWidth * scale) / 2,
                          (height() - kFitPictureHeight * scale) / 2);
        // The scale comes after the translation, so drawFitPicture draws in the picture's own
        // kFitPictureWidth by kFitPictureHeight coordinates.
        painter.scale(scale, scale);
        drawFitPicture(painter, picture_);
    }

private:
    FitPicture picture_;
};

namespace {

// The form of "Save as Polar…": the name, weight and wing area of the polar
// file. Save keeps it open with the reason in words when the file is not
// written.
class PolarFileForm : public QDialog {
public:
    using Save = std::function<std::optional<std::string>(
        const std::string& name, const std::string& weight, const std::string& area)>;

    PolarFileForm(const std::string& name, const std::string& weight, const std::string& area,
                  Save save, QWidget* parent)
        : QDialog(parent), save_(std::move(save)) {
        setObjectName(QStringLiteral("polarFileForm"));
        setWindowTitle(QStringLiteral("Save as Polar"));
        name_ = new QLineEdit(QString::fromStdString(name), this);
        name_->setObjectName(QStringLiteral("name"));
        weight_ = new QLineEdit(QString::fromStdString(weight), this);
        weight_->setObjectName(QStringLiteral("weight"));
        weight_->setPlaceholderText(QStringLiteral("the flight's mass"));
        area_ = new QLineEdit(QString::fromStdString(area), this);
        area_->setObjectName(QStringLiteral("area"));
        area_->setPlaceholderText(QStringLiteral("of the wing"));
        reason_ = new QLabel(this);
        reason_->setObjectName(QStringLiteral("reason"));
        reason_->setWordWrap(true);
        // Plain text, so a reason that quotes a typed name containing '<' shows it as typed and
        // not as markup.
        reason_->setTextFormat(Qt::PlainText);
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("&Name"), name_);
        form->addRow(QStringLiteral("&Weight (kg)"), weight_);
        form->addRow(QStringLiteral("Wing &area (m²)"), area_);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(reason_);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &PolarFileForm::trySave);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        setMinimumWidth(360);
    }

private:
    void trySave() {
        // An empty optional from save_ means the file was written. Only then is the form accepted.
        // Otherwise the reason replaces any earlier one in the label and the fields stay as typed
        // for another try.
        if (const auto reason = save_(name_->text().toStdString(), weight_->text().toStdString(),
                                      area_->text().toStdString())) {
            reason_->setText(QString::fromStdString(*reason));
            return;
        }
        accept();
    }

    Save save_;
    QLineEdit* name_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLabel* reason_ = nullptr;
};

QString qText(const std::string& utf8) { return QString::fromStdString(utf8); }

// The first letter capital, for a reason that begins a sentence.
std::string sentence(std::string text) {
    // Only an ASCII lowercase first byte is raised. A reason that starts with a digit or a
    // multi-byte UTF-8 letter comes back unchanged, and so does an empty one.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

void addLogPolarEntry(QWidget* chart, const std::function<void()>& open) {
    addMenuEntry(chart, kLogPolar, QKeySequence(Qt::CTRL | Qt::Key_I), open);
}

LogPolarDialog::LogPolarDialog(std::filesystem::path folder, std::vector<GliderEntry> gliders,
                               char decimalSeparator, Picked picked, QWidget* parent)
    : QDialog(parent),
      folder_(std::move(folder)),
      gliders_(std::move(gliders)),
      decimalSeparator_(decimalSeparator),
      picked_(std::move(picked)) {
    setWindowTitle(QStringLiteral("Polar from Flight Log"));
    // Made in the order the Tab key goes through them.
    auto* add = new QPushButton(QStringLiteral("&Add Logs\u2026"), this);
    add->setObjectName(QStringLiteral("add"));
    // As the default button, Add is pressed by Enter anywhere in the dialog where no other button
    // takes it.
    add->setDefault(true);
    fileList_ = new QListWidget(this);
    fileList_->setObjectName(QStringLiteral("logs"));
    fileList_->setAccessibleName(QStringLiteral("Flight logs"));
    auto* clear = new QPushButton(QStringLiteral("C&lear"), this);
    clear->setObjectName(QStringLiteral("clear"));
    airspeed_ = new QComboBox(this);
    airspeed_->setObjectName(QStringLiteral("airspeed"));
    // Each item carries its AirspeedChoice as int data, and work() casts currentData back to that
    // type. So the order of the items can change, but every value stored must be a valid
    // AirspeedChoice.
    airspeed_->addItem(QStringLiteral("Auto"), static_cast<int>(AirspeedChoice::Auto));
    airspeed_->addItem(QStringLiteral("Logged airspeed (TAS or IAS)"),
                       static_cast<int>(AirspeedChoice::Tas));
    airspeed_->addItem(QStringLiteral("Ground speed"), static_cast<int>(AirspeedChoice::Ground));
    airspeed_->addItem(QStringLiteral("Ground speed less the wind of the circles"),
                       static_cast<int>(AirspeedChoice::Wind));
    auto* airspeedLabel = new QLabel(QStringLiteral("Ai&rspeed"), this);
    airspeedLabel->setBuddy(airspeed_);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("report"));
    report_->setReadOnly(true);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setAccessibleName(QStringLiteral("Report"));
    save_ = new QPushButton(QStringLiteral("&Save as Polar\u2026"), this);
    save_->setObjectName(QStringLiteral("save"));
    // Save stays disabled until a call to work() ends with a fit.
    save_->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("close"));

    // This is the same text work() shows once every log has been cleared.
    refusal_ = new QLabel(QStringLiteral("Add IGC flight logs to see the polar their straight "
                                         "glides give."),
                          this);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setWordWrap(true);
    refusal_->setTextFormat(Qt::PlainText);
    refusal_->setAlignment(Qt::AlignCenter);
    picture_ = new FitPictureView(this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->setAccessibleName(QStringLiteral("Polar flown"));
    // The stack shows either the refusal text or the picture. showRefusal and the successful end
    // of work() switch between the two.
    pictureArea_ = new QStackedWidget(this);
    pictureArea_->addWidget(refusal_);
    pictureArea_->addWidget(picture_);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setTextFormat(Qt::PlainText);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* side = new QVBoxLayout;
    side->addWidget(fileList_, 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(add);
    listButtons->addWidget(clear);
    side->addLayout(listButtons);
    side->addWidget(airspeedLabel);
    side->addWidget(airspeed_);
    auto* top = new QHBoxLayout;
    top->addLayout(side, 1);
    top->addWidget(pictureArea_, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(save_);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(report_, 2);
    layout->addLayout(bottom);
    resize(1100, 860);

    connect(add, &QPushButton::clicked, this, &LogPolarDialog::chooseLogs);
    connect(clear, &QPushButton::clicked, this, &LogPolarDialog::clearLogs);
    // Changing the airspeed choice reads and fits every listed log again with the new choice.
    connect(airspeed_, &QComboBox::currentIndexChanged, this, [this] { work(); });
    connect(save_, &QPushButton::clicked, this, &LogPolarDialog::askForPolarFile);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void LogPolarDialog::addLogs(const QStringList& files) {
    for (const QString& file : files) {
        // A path already listed as the same string is skipped, so adding a file twice keeps a
        // single row. The same log under another path is caught later, by repeatedLogs in work().
        if (files_.contains(file)) continue;
        files_ << file;
        // The row shows only the file name. The tooltip carries the full path, because logs in two
        // folders can share a name.
        auto* item = new QListWidgetItem(QFileInfo(file).fileName(), fileList_);
        item->setToolTip(file);
    }
    // work() runs even when every path was already listed, and it rebuilds everything from files_.
    work();
}

void LogPolarDialog::chooseLogs() {
    const QStringList files = QFileDialog::getOpenFileNames(
        this, QStringLiteral("Add Flight Logs"), QString::fromStdString(folder_.string()),
        QStringLiteral("IGC flight logs (*.igc *.IGC)"));
    // A cancelled chooser returns an empty list, which leaves the logs, the report and the fit as
    // they were.
    if (!files.isEmpty()) addLogs(files);
}

void LogPolarDialog::clearLogs() {
    files_.clear();
    fileList_->clear();
    work();
}

void LogPolarDialog::work() {
    // Every earlier result is dropped first. Each early return below therefore leaves Save
    // disabled and no fit behind for askForPolarFile to use.
    logs_.clear();
    fit_.reset();
    save_->setEnabled(false);
    report_->clear();
    if (files_.isEmpty()) {
        status_->clear();
        showRefusal(
            QStringLiteral("Add IGC flight logs to see the polar their straight glides "
                           "give."));
        return;
    }
    const auto choice = static_cast<AirspeedChoice>(airspeed_->currentData().toInt());
    // Reading a day's log takes a moment.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The same reading as --log-polar's, the logs shared out over the cores,
    // each named by its file's name.
    std::vector<std::string> listed;
    // encodeName gives each path as bytes in the file system's encoding, the same form in which
    // the command line passes file names.
    for (const QString& path : files_) listed.push_back(QFile::encodeName(path).toStdString());
    // A log listed again under another name (a link, a copy) counts once, as
    // on the command line.
    const auto repeats = repeatedLogs(listed);
    std::vector<std::string> paths;
    std::vector<std::string> names;
    std::vector<std::string> notes;
    // This indexes files_ with a position in listed, which works because listed was built from
    // files_ in the same order.
    const auto nameOf = [this](std::size_t i) {
        return QFileInfo(files_[static_cast<qsizetype>(i)]).fileName().toStdString();
    };
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (repeats[i]) {
            notes.push_back(nameOf(i) + ": the same log as " + nameOf(*repeats[i]) +
                            ", counted once.");
            continue;
        }
        paths.push_back(listed[i]);
        names.push_back(nameOf(i));
    }
    // std::max makes sure at least one thread is used, since hardware_concurrency returns 0 when
    // it cannot tell how many cores there are.
    UsableLogs usable = usableLogs(
        glidesOfLogs(paths, choice, std::max(1u, std::thread::hardware_concurrency())), names);
    QApplication::restoreOverrideCursor();
    logs_ = std::move(usable.logs);
    for (const LogRemark& remark : usable.remarks)
        notes.push_back(remark.file + ": " + remark.text + ".");
    // The lambda captures notes by reference, so notes added after it is defined (the mixed-types
    // warning, the extrapolation note) still appear each time it is called.
    auto noteText = [&notes] {
        std::string text;
        // A file name's control characters shown escaped, as in every message.
        for (const std::string& note : notes)
            text += (text.empty() ? "" : "\n") + printableText(note, TextBytes::Utf8);
        return qText(text);
    };
    // No usable log at all: the refusal carries the notes, which hold each file's reason.
    if (logs_.empty()) {
        status_->clear();
        showRefusal(QStringLiteral("No polar: no log could be used.\n\n") + noteText());
        return;
    }
    if (const auto warning = mixedTypesWarning(logs_))
        notes.push_back("Warning: " + *warning + ".");
    const auto outcome = glidePolar(glidesOfLogs(logs_));
    // A refusal still fills the report with the glides read and their speed bands, while the
    // picture area shows the reason.
    if (const auto* refusal = std::get_if<GlidePolarRefusal>(&outcome)) {
        report_->setPlainText(
            qText(logGlidesText(logs_, choice, kMetricUnits, decimalSeparator_) +
                  speedBandsText(refusal->bands, kMetricUnits, decimalSeparator_)));
        status_->setText(noteText());
        showRefusal(qText("The flight logs give no polar: " + refusal->reason + "."));
        return;
    }
    const GlidePolar& polar = std::get<GlidePolar>(outcome);
    // fit_ is set only here, just before Save is enabled, so askForPolarFile and writePolarFile
    // only ever see the fit of the logs now shown.
    fit_ = polar.fit;
    // The fit is still kept and can be saved; the note only tells that its minimum sink is
    // extrapolated.
    if (minimumSinkExtrapolated(fit_->fit))
        notes.push_back("Note: " + extrapolationWarning(fit_->fit) + ".");
    const FitReport report = logPolarFitReport(logs_, polar);
    report_->setPlainText(
        qText(logPolarText(logs_, choice, kMetricUnits, report, polar, decimalSeparator_)));
    FitPicture picture = logPolarPicture(logs_, polar, report.name);
    // The separator is set on the picture as well, so the numbers drawn match the report's.
    picture.decimalSeparator = decimalSeparator_;
    picture_->show(std::move(picture));
    pictureArea_->setCurrentWidget(picture_);
    status_->setText(noteText());
    save_->setEnabled(true);
}

void LogPolarDialog::showRefusal(const QString& reason) {
    refusal_->setText(reason);
    pictureArea_->setCurrentWidget(refusal_);
}

void LogPolarDialog::askForPolarFile() {
    if (!fit_) return;
    const std::string type = logPolarName(logs_);
    std::string mass, wingArea;
    // The form is filled in from the glider list entry whose model matches the type the logs name.
    // With no match, or with no reference mass or no wing area, that field starts empty.
    if (const GliderEntry* glider = findModel(gliders_, type)) {
        if (glider->referenceMass) mass = plainNumberText(*glider->referenceMass);
        if (glider->wingArea) wingArea = plainNumberText(*glider->wingArea);
    }
    auto* form = new PolarFileForm(
        type, mass, wingArea,
        [this](const std::string& name, const std::string& weight, const std::string& area) {
            return writePolarFile(name, weight, area);
        },
        this);
    // Deleted when it closes, so each Save opens a fresh form with fresh defaults.
    form->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the form window-modal and returns at once; the outcome arrives through trySave.
    form->open();
}

std::optional<std::string> LogPolarDialog::writePolarFile(const std::string& name,
                                                          const std::string& weight,
                                                          const std::string& area) {
    // With no fit, the reason goes back to the form and nothing is written.
    if (!fit_) return std::string("There is no polar to save.");
    const auto fileName = polarFileNameFor(name);
    // A blank name is told as such by the check of the texts.
    if (!fileName && name.find_first_not_of(' ') != std::string::npos)
        return "The name '" + name + "' makes no file name.";
    const auto texts =
        polarFileTexts(FitOutput{fileName.value_or(std::string()), name, weight, area});
    // The complaint from polarFileTexts gets a capital first letter and a full stop, so it reads
    // as a sentence in the form.
    if (const auto* wrong = std::get_if<std::string>(&texts)) return sentence(*wrong) + ".";
    const PolarFileTexts& checked = std::get<PolarFileTexts>(texts);
    // The record is built from the checked texts, not from the raw field contents.
    const auto record = logPolarRecord(*fit_, checked.name, checked.weight, checked.area);
    if (const auto* reason = std::get_if<std::string>(&record))
        return "No polar file: " + *reason + ".";
    const auto bytes = newPolarFileBytes(std::get<PolarRecord>(record));
    if (const auto* refused = std::get_if<PolarFileRefusal>(&bytes))
        return refusedPolarFileMessage(checked.fileName, *refused) + ".";
    // placePolarBytes returns the path actually used, which may be a numbered name such as "NAME
    // (2).pol".
    const auto placed = placePolarBytes(checked.fileName, std::get<std::string>(bytes), folder_);
    if (const auto* why = std::get_if<CopyFailure>(&placed))
        return checked.fileName + " was not written: " + why->reason + ".";
    const std::filesystem::path& written = std::get<std::filesystem::path>(placed);
    // The dialog's own status line shows the written path, since the form closes on success.
    status_->setText(qText("Wrote " + written.string() + "."));
    // picked_ is called only when one was given; the written file is still reported in the status
    // line either way.
    if (picked_) picked_(written);
    return std::nullopt;
}

}  // namespace polar
