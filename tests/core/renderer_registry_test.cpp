/*
 * Files are matched to renderers by suffix, by content where that points elsewhere, by the user's
 * registry settings and by the Office mode. SetUp() installs a stub factory for each step in
 * kSteps, and a RendererRegistry built after that takes its renderers from them, so the name of
 * the renderer found tells which step won. Most lookups go through nameFor(), which first detects
 * the format and then passes it on with the path. Factories and custom settings must be in place
 * before the registry is built.
 */
#include "core/renderer_registry.h"

#include "platform/registry.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "tests/support/zip_fixture.h"
#include "core/document_format.h"

#include <gtest/gtest.h>

#include <unistd.h>

using glimra_test::makeTempDir;
using glimra_test::writeFile;

namespace {

// It carries just the name and target that the lookups are judged by.
class StubRenderer : public IRenderer {
public:
    StubRenderer(QString name, PreviewTarget target) : name_(std::move(name)), target_(target) {}
    QString name() const override { return name_; }
    PreviewTarget target() const override { return target_; }

private:
    QString name_;
    PreviewTarget target_;
};

struct StepName {
    RendererStep step;
    const char* name;
    PreviewTarget target;
};

// Several steps share a target, PdfPreview for instance, so the tests tell steps apart by name.
// The names here must match those in the tables of expected results.
const StepName kSteps[] = {
    {RendererStep::Markdown, "Markdown", PreviewTarget::TextBrowser},
    {RendererStep::Image, "Image", PreviewTarget::ImagePreview},
    {RendererStep::Pdf, "PDF", PreviewTarget::PdfPreview},
    {RendererStep::OfficeMarkdown, "Office Markdown", PreviewTarget::TextBrowser},
    {RendererStep::Office, "Office", PreviewTarget::PdfPreview},
    {RendererStep::LegacyWord, "Legacy Word Document", PreviewTarget::TextBrowser},
    {RendererStep::LegacyPowerPoint, "Legacy PowerPoint Slides", PreviewTarget::PdfPreview},
    {RendererStep::LegacySpreadsheet, "Legacy Excel Spreadsheet", PreviewTarget::SpreadsheetPreview},
    {RendererStep::Xlsx, "XLSX Spreadsheet", PreviewTarget::SpreadsheetPreview},
    {RendererStep::Csv, "CSV Spreadsheet", PreviewTarget::SpreadsheetPreview},
    {RendererStep::Code, "Code", PreviewTarget::CodePreview},
};

// Installing a factory replaces the one the step had, so this also restores the steps that an
// earlier test had emptied.
void installStubs()
{
    for (const StepName& s : kSteps) {
        const QString name = QString::fromUtf8(s.name);
        const PreviewTarget target = s.target;
        // The factory is kept and called after the loop has ended, so it holds its own copies of
        // the name and target.
        installRendererFactory(s.step, [name, target] { return std::make_unique<StubRenderer>(name, target); });
    }
}

QString nameFor(const RendererRegistry& registry, const QString& path)
{
    IRenderer* renderer = registry.rendererForFile(path, detectDocumentFormat(path));
    return renderer ? renderer->name() : QStringLiteral("<none>");
}

// The log grows over the whole process, so a caller has to count the lines before a lookup and
// look at the new ones only.
QStringList contentDetectLines()
{
    return glimra_test::processLogLines(::getpid()).filter(QStringLiteral("RendererRegistry.contentDetect"));
}

// Just enough to be detected as a Word 97-2003 file, not a document that could be opened: an
// 8-byte head, 512 zero bytes and the name "WordDocument" with a zero byte after each letter, as
// in little-endian UTF-16.
QByteArray oleWord()
{
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes.append(QByteArray(512, '\0'));
    for (char c : QByteArray("WordDocument"))
        bytes.append(c).append('\0');
    return bytes;
}

class RendererRegistryTest : public ::testing::Test {
protected:
    // This runs before the test body but after the fixture is constructed, so a registry must be
    // made in the body; as a fixture member it would be built before the stubs are set.
    void SetUp() override { installStubs(); }
};

} // namespace

// A logged row is one where the content overrules the suffix: "notes.txt" starts as a PDF and goes
// to the PDF step. Content that fits the step of the suffix logs nothing, as with "macro.docm",
// whose docx package is an Office file either way. Where the content tells nothing, as with the
// "x" in "sheet.xls", the suffix decides. Upper case in a suffix makes no difference.
TEST_F(RendererRegistryTest, LooksUpBySuffixAndReMatchesByContent)
{
    RendererRegistry registry;
    const QString dir = makeTempDir();
    struct Case {
        const char* name;
        QByteArray bytes;  // null: the file is not created
        const char* renderer;
        const char* logged; // expected "suffix= rematch=" of the one log line, or null
    };
    const Case cases[] = {
        {"report.doc", zip_fixture::officePackage("docx"), "Office", "suffix=doc rematch=docx"},
        {"notes.txt", "%PDF-1.7\n", "PDF", "suffix=txt rematch=pdf"},
        {"book.xlsx", zip_fixture::officePackage("xlsx"), "XLSX Spreadsheet", nullptr},
        {"data.csv", zip_fixture::officePackage("xlsx"), "XLSX Spreadsheet", "suffix=csv rematch=xlsx"},
        {"archive.bin", oleWord(), "Legacy Word Document", "suffix=bin rematch=doc"},
        {"README", "plain text\n", "<none>", nullptr},
        {"missing.docx", QByteArray(), "Office", nullptr},
        {"Photo.PNG", "\x89PNG\r\n", "Image", nullptr},
        {"macro.xlsm", zip_fixture::officePackage("xlsx"), "XLSX Spreadsheet", nullptr},
        {"macro.docm", zip_fixture::officePackage("docx"), "Office", nullptr},
        {"text.odt", zip_fixture::officePackage("odt"), "Office", nullptr},
        {"misnamed.md", zip_fixture::officePackage("odt"), "Office", "suffix=md rematch=odt"},
        {"letter.doc", "{\\rtf1 hello}", "Office", "suffix=doc rematch=rtf"},
        {"slides.pps", zip_fixture::officePackage("pptx"), "Office", "suffix=pps rematch=pptx"},
        {"old.xlt", oleWord(), "Legacy Word Document", "suffix=xlt rematch=doc"},
        {"table.TSV", "a\tb\n", "CSV Spreadsheet", nullptr},
        {"script.py", "print(1)\n", "Code", nullptr},
        {"legacy.dot", "x", "Legacy Word Document", nullptr},
        {"legacy.pot", "x", "Legacy PowerPoint Slides", nullptr},
        {"sheet.xls", "x", "Legacy Excel Spreadsheet", nullptr},
        {"paper.pdf", "%PDF-1.4", "PDF", nullptr},
    };
    for (const Case& c : cases) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(c.name);
        if (!c.bytes.isNull())
            writeFile(path, c.bytes);
        // Counted after the file is written and before the lookup, so that mid(before) leaves just
        // the lines of this case.
        const int before = contentDetectLines().size();
        EXPECT_EQ(nameFor(registry, path), QLatin1String(c.renderer)) << c.name;
        const QStringList lines = contentDetectLines().mid(before);
        if (c.logged) {
            // The assertion stops the test here because the next check reads lines[0].
            ASSERT_EQ(lines.size(), 1) << c.name;
            // Only the end is compared, since the log puts text of its own in front of the
            // message.
            EXPECT_TRUE(lines[0].endsWith(QStringLiteral("GlimraHost RendererRegistry.contentDetect %1 path=%2")
                                              .arg(QLatin1String(c.logged), path)))
                << lines[0].toStdString();
        } else {
            EXPECT_TRUE(lines.isEmpty()) << c.name;
        }
    }
}

TEST_F(RendererRegistryTest, OneRendererPerStepSharedByItsKeys)
{
    RendererRegistry registry;
    const QString dir = makeTempDir();
    // None of these files exist, so detection has no content to go by and the suffix alone picks
    // the renderer.
    const auto rendererFor = [&](const char* name) {
        const QString path = dir + QLatin1String(name);
        return registry.rendererForFile(path, detectDocumentFormat(path));
    };
    IRenderer* docx = rendererFor("/a.docx");
    ASSERT_NE(docx, nullptr);
    // The addresses are compared, not the names: two objects with the same name would pass a name
    // check but not this one.
    EXPECT_EQ(rendererFor("/b.pptm"), docx);
    EXPECT_EQ(rendererFor("/c.EPUB"), docx);
    IRenderer* xlsx = rendererFor("/d.xlsx");
    EXPECT_NE(xlsx, docx);
    EXPECT_EQ(rendererFor("/e.xlsm"), xlsx);
    EXPECT_EQ(rendererFor("/f.ppt")->target(), PreviewTarget::PdfPreview);
    EXPECT_EQ(rendererFor("/noext"), nullptr);
    // A dot with nothing after it counts as no suffix, the same as a name without a dot.
    EXPECT_EQ(rendererFor("/trailing."), nullptr);
}

// A step can lack a renderer in two ways, with no factory at all or with a factory that returns
// null. Both must leave its suffixes to another step, or to none, and must not register a null
// renderer.
TEST_F(RendererRegistryTest, StepsWithoutFactoriesRegisterNothing)
{
    installRendererFactory(RendererStep::Xlsx, nullptr);
    installRendererFactory(RendererStep::Code, [] { return std::unique_ptr<IRenderer>(); });
    RendererRegistry registry;
    const QString dir = makeTempDir();
    // Without the grid renderer the workbook suffixes stay with the Office step.
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/a.xlsx")), QStringLiteral("Office"));
    // No other step claims "txt" when the Code step is empty, whereas "xlsx" has the Office step
    // to fall back on.
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/a.txt")), QStringLiteral("<none>"));
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/a.md")), QStringLiteral("Markdown"));

    // Temporary instances come from the same factories, each a new object.
    EXPECT_EQ(createStepRenderer(RendererStep::Xlsx), nullptr);
    EXPECT_EQ(createStepRenderer(RendererStep::Code), nullptr);
    const std::unique_ptr<IRenderer> first = createStepRenderer(RendererStep::Office);
    // The first object is still held here, so the second cannot be given its address and the
    // comparison below is reliable.
    const std::unique_ptr<IRenderer> second = createStepRenderer(RendererStep::Office);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), QStringLiteral("Office"));
    EXPECT_NE(first.get(), second.get());
}

TEST_F(RendererRegistryTest, RegisterRendererAndCatalogKeys)
{
    // One leading dot is removed and the rest is put in lower case, so "..x" keeps a dot and
    // becomes ".x". Entries left empty, "" and ".", are dropped. Repeats stay: seven entries give
    // five keys, three of them "md".
    EXPECT_EQ(RendererRegistry::catalogExtensionKeys({L".MD", L"md", L"", L".", L"..x", L".Tar.GZ", L"md"}),
              (QStringList {QStringLiteral("md"), QStringLiteral("md"), QStringLiteral(".x"),
                            QStringLiteral("tar.gz"), QStringLiteral("md")}));

    RendererRegistry registry;
    const QString dir = makeTempDir();
    // The keys are given in mixed case and found in lower case. A later registration takes over
    // the keys it names and no others, so "markdown" stays with the Markdown step.
    registry.registerRenderer({QStringLiteral("MD"), QStringLiteral("Log")},
                              std::make_unique<StubRenderer>(QStringLiteral("Later"), PreviewTarget::CodePreview));
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/x.md")), QStringLiteral("Later"));
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/x.log")), QStringLiteral("Later"));
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/x.markdown")), QStringLiteral("Markdown"));
    registry.registerRenderer({}, std::make_unique<StubRenderer>(QStringLiteral("Unused"), PreviewTarget::CodePreview));
    // A null renderer must not clear the key: the lookup below still finds the one registered
    // before.
    registry.registerRenderer({QStringLiteral("md")}, nullptr);
    EXPECT_EQ(nameFor(registry, dir + QStringLiteral("/x.md")), QStringLiteral("Later"));
}

TEST_F(RendererRegistryTest, ProcessWideInstanceIsBuiltOnce)
{
    // The stubs are already installed at this point, so the shared registry can take its PDF
    // renderer from them.
    RendererRegistry& first = RendererRegistry::instance();
    EXPECT_EQ(&RendererRegistry::instance(), &first);
    const QString pdf = makeTempDir() + QStringLiteral("/a.pdf");
    IRenderer* renderer = first.rendererForFile(pdf, detectDocumentFormat(pdf));
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->name(), QStringLiteral("PDF"));
}

// Steps register one after another, and a later one takes a key from an earlier one, whether the
// key is built in or custom. So "txt" given to the Markdown step still ends with the Code step,
// while "md" given to the Code step is taken from Markdown. Entries are trimmed, lose their dot
// and go to lower case, as " .TXT" and "Note" show. The value names LegacyOfficeRenderer and
// NoSuchRenderer have no effect.
TEST_F(RendererRegistryTest, CustomFormatsWinOnlyOverEarlierSteps)
{
    namespace reg = platform::registry;
    const QString key = QStringLiteral("Software\\Glimra\\CustomFormats");
    const std::pair<const char*, QStringList> values[] = {
        {"MarkdownRenderer", {QStringLiteral(" .TXT")}},
        {"CodeRenderer", {QStringLiteral(".MD"), QStringLiteral("hcl")}},
        {"OfficeMarkdownRenderer", {QStringLiteral("Note")}},
        {"LegacyOfficeRenderer", {QStringLiteral("leg")}},
        {"NoSuchRenderer", {QStringLiteral("zzz")}},
    };
    for (const auto& [name, extensions] : values) {
        // A failed write stops the test, because the lookups below would then be checking the
        // built-in keys alone.
        ASSERT_EQ(reg::setKeyValue(reg::Hive::CurrentUser, key, QLatin1String(name), reg::REG_MULTI_SZ,
                                   reg::encodeMultiString(extensions)),
                  reg::kSuccess);
    }
    // Built after the values are written, so that they are there when the steps register their
    // keys.
    RendererRegistry registry;
    const QString dir = makeTempDir();
    const std::pair<const char*, const char*> cases[] = {
        {"a.txt", "Code"},            // the code step comes after the Markdown step
        {"a.md", "Code"},             // and takes a key away from it
        {"a.markdown", "Markdown"},
        {"a.hcl", "Code"},
        {"a.note", "Office Markdown"},
        {"a.leg", "<none>"},
        {"a.zzz", "<none>"},
    };
    for (const auto& [name, renderer] : cases)
        EXPECT_EQ(nameFor(registry, dir + QLatin1Char('/') + QLatin1String(name)), QLatin1String(renderer)) << name;
}

TEST_F(RendererRegistryTest, DetectionMadeBeforeIsUsedWithoutReadingAgain)
{
    RendererRegistry registry;
    // No file at all: only the given detection can make the content win.
    const QString missing = makeTempDir() + QStringLiteral("/notes.txt");
    // Only the format is set, which is enough for the lookup to prefer it to the "txt" suffix.
    FormatDetection pdf;
    pdf.format = DocumentFormat::Pdf;
    ASSERT_NE(registry.rendererForFile(missing, pdf), nullptr);
    EXPECT_EQ(registry.rendererForFile(missing, pdf)->name(), QStringLiteral("PDF"));
    // An empty detection says nothing about the content, so the suffix decides and "txt" goes to
    // the Code step.
    EXPECT_EQ(registry.rendererForFile(missing, FormatDetection())->name(), QStringLiteral("Code"));
}

// The window, the format report and the page dump take the renderer from one
// choice: Word 97-2003 as model pages only in the native mode and while the
// entry allows it, Office files as Markdown in the Markdown mode.
TEST_F(RendererRegistryTest, OneChoiceUnderTheOfficeModeAndTheEntrysSwitches)
{
    using M = OfficePreviewMode;
    RendererRegistry registry;
    const QString dir = makeTempDir();
    const QString doc = writeFile(dir + QStringLiteral("/letter.doc"), oleWord());
    const QString docx = writeFile(dir + QStringLiteral("/report.docx"), zip_fixture::officePackage("docx"));
    const QString rtfAsDoc = writeFile(dir + QStringLiteral("/notes.doc"), "{\\rtf1 hi}");
    const struct {
        // This refers to one of the strings above, which must outlive the table.
        const QString& path;
        M mode;
        // The switch matters for real Word 97-2003 content only: "notes.doc" holds RTF and goes to
        // Office even with the switch off.
        bool docViaModel;
        const char* renderer;
        // This follows from the file and the switch, not from the mode: "letter.doc" in Auto mode
        // gets the legacy renderer, yet the value is true because the switch is on.
        bool pagesWithoutWindow;
    } cases[] = {
        {doc, M::Native, true, "Office", true},
        {doc, M::Native, false, "Legacy Word Document", false},
        {doc, M::Auto, true, "Legacy Word Document", true},
        {doc, M::Markdown, true, "Legacy Word Document", true},
        {docx, M::Native, true, "Office", true},
        {docx, M::Markdown, true, "Office Markdown", true},
        {rtfAsDoc, M::Native, false, "Office", true},
    };
    for (const auto& c : cases) {
        // A new object for each case, so the other switches keep their defaults and just
        // docViaModel varies.
        RenderSwitches switches;
        switches.docViaModel = c.docViaModel;
        const RenderRequest request = RenderRequest::forFile(c.path, detectDocumentFormat(c.path), switches);
        // The mode is passed here and is not part of the request, so one request could be asked
        // about under several modes.
        const IRenderer* renderer = registry.rendererFor(request, c.mode);
        ASSERT_NE(renderer, nullptr) << c.path.toStdString();
        EXPECT_EQ(renderer->name(), QLatin1String(c.renderer)) << c.path.toStdString() << int(c.mode);
        EXPECT_EQ(officeRendererPaints(request), c.pagesWithoutWindow) << c.path.toStdString();
    }
}
