#pragma once

#include "associations/association_store.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <array>

class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class SettingsComboBox;

// The "Preview Associations" page: which previewer the file manager's
// preview pane uses per extension, with verified switching, repair, undo,
// custom formats and examples. Everything runs on the GUI thread.
class PreviewAssociationPage : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PreviewAssociationPage)

public:
    enum AssociationBatchMode : int {
        SetAll = 0,
        EnableUnassociated = 1,
        SwitchOtherPreviewers = 2,
        SelectedExtensions = 3,
        RetryFailed = 4,
    };

    PreviewAssociationPage(const QString& handlerDllPath, QWidget* parent = nullptr);

    void applyTheme();
    void refresh();
    void rebuildFormatTree();
    bool dismissGuide();
    static QString formatGroupName(const AssociationState& state);
    static QString associationStatusText(const AssociationState& state);
    static QString previewTypeLabel(const QString& rendererName);
    static QString metricsSummary(const QVector<AssociationState>& states);
    void updateFormatHeaderLayout();
    void updateFormatColumnWidths();

    // Actions.
    void tryExample(const QString& extension);
    QVector<AssociationState> reviewSelection(const QVector<AssociationState>& candidates, bool switchMode);
    void showAssociationResult(const AssociationChangeResult& result, bool restored);
    void showResultDetails();
    void undoLastChange();
    void showDiagnostics();
    void showFormatContextMenu(const QPoint& pos);
    void removeCustomFormat(const AssociationState& state);

    // Changes and custom formats.
    void startAssociationBatch(int mode, const QStringList& extensions);
    bool confirmAssociationChanges(const QVector<AssociationState>& batch, int mode);
    void showAddCustomFormatDialog();
    void saveCustomFormat(QLineEdit* edit, QLabel* errorLabel, SettingsComboBox* combo, QDialog* dialog);

    // What tests and the settings window read.
    const QVector<AssociationState>& currentStates() const { return states; }
    const QStringList& failedExtensionList() const { return failedExtensions; }
    QString statusText() const;
    // The lines about unreadable files shown above the overview; empty when hidden.
    QString unreadableFilesText() const;

    // The template the page fills with its palette.
    static QString associationPageStyleTemplate();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildHeader(QVBoxLayout* layout);
    void buildOverview(QVBoxLayout* layout);
    void buildStatusBanner(QVBoxLayout* layout);
    void buildUnreadableFilesBanner(QVBoxLayout* layout);
    void buildFormatsCard(QVBoxLayout* layout);
    void connectActions();
    void showBannerText(const QString& text);

    QString handlerDllPath;
    QVector<AssociationState> states;
    QStringList lastResultExtensions;
    QVector<AssociationFailure> lastResultFailures;
    int lastResultCode = 0;
    QString lastBatchId;
    QStringList failedExtensions;
    QTreeWidget* formatTree = nullptr;
    QFrame* guideBanner = nullptr;
    QFrame* statusBanner = nullptr;
    QLabel* statusBannerLabel = nullptr;
    QPushButton* setAllButton = nullptr;
    QPushButton* tryExampleButton = nullptr;
    QPushButton* enableUnassociatedButton = nullptr;
    QPushButton* switchFormatsButton = nullptr;
    QPushButton* detailsButton = nullptr;
    QPushButton* retryFailedButton = nullptr;
    QPushButton* undoButton = nullptr;
    QLabel* manageFormatsTitle = nullptr;
    QWidget* formatActionStrip = nullptr;
    QGridLayout* formatHeaderGrid = nullptr;
    std::array<QLabel*, 4> countLabels {};
    bool compactFormatHeader = false;
    // Which damaged file keeps the statuses unavailable or the changes failing.
    QFrame* unreadableFilesBanner = nullptr;
    QLabel* unreadableFilesLabel = nullptr;
    // Buttons that only the constructor's connections need.
    QPushButton* refreshButton_ = nullptr;
    QPushButton* diagnosticsButton_ = nullptr;
    QPushButton* viewStatusButton_ = nullptr;
    QPushButton* laterButton_ = nullptr;
    QPushButton* addFormatButton_ = nullptr;
};

// The action of a row by status: "Try", "Switch to Glimra", "Enable Preview", "Repair"; none for others.
QString associationActionText(int status);
// A word-wrapped plain-text label with an object name.
QLabel* makePageLabel(const QString& text, QWidget* parent, const QString& objectName);
// Cancel (the default button, so Enter cancels) and an accept button that is not auto-default.
QPushButton* addConfirmButtons(QDialog* dialog, QVBoxLayout* layout, const QString& acceptText);
// "0X8007000D": eight hexadecimal digits, the whole text upper-cased.
QString hresultText(std::uint32_t code);
// ":/association-samples/sample<ext>" when that resource exists, else empty.
QString sampleResourcePath(const QString& extension);
// An extension as a cell shows it: in a right-to-left layout a left-to-right
// mark keeps the dot in front (".docx", not "docx.").
QString displayedExtension(const QString& extension);
// The Review Selection counter.
void updateReviewSelectionButton(QPushButton* button, const QVector<QTreeWidgetItem*>& rows);
