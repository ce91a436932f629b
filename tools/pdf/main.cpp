// Typesets one of the shipped documents: markdown-to-pdf SOURCE.md TARGET.pdf
// The pages are small and the type large, so that a page as wide as a phone reads without zooming.

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <cmath>

namespace {

/// Fine enough for even letter spacing.
constexpr int DotsPerInch = 720;
// Dots in a typographic point: 720 / 72 = 10. Layout lengths are in dots.
constexpr int Point = DotsPerInch / 72;

constexpr QColor Ink{0x10, 0x1C, 0x2C};
constexpr QColor Accent{0x08, 0x62, 0xC4};

struct Style {
    double size;
    int spaceAbove;
    QColor color;
};

/// By heading level; the first is the body's.
constexpr std::array Styles{Style{10, 0, Ink}, Style{20, 0, Ink}, Style{13.5, 14, Accent}, Style{11, 9, Ink}};

void ApplyStyle(const QTextBlock& block, const QString& family) {
    const int level = block.blockFormat().headingLevel();
    // The table covers body text and heading levels 1 to 3; at() throws for a deeper one.
    const Style& style = Styles.at(level);
    QTextCursor cursor(block);

    QTextBlockFormat paragraph;
    paragraph.setTopMargin(style.spaceAbove);
    // List items stand closer together than paragraphs.
    paragraph.setBottomMargin(block.textList() ? 5 : 8);
    cursor.mergeBlockFormat(paragraph);

    // Each range is a stretch of equal formatting, counted from the start of the block. Restyling
    // leaves the text's length alone, so the remaining ranges stay valid.
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        QTextCharFormat letters;
        letters.setFontFamilies({family});
        letters.setFontPointSize(style.size);
        // setCharFormat replaces the whole format, so the bold and italic of the markdown have to
        // be carried over here.
        letters.setFontWeight(level > 0 ? QFont::Bold : range.format.fontWeight());
        letters.setFontItalic(range.format.fontItalic());
        letters.setForeground(style.color);
        cursor.setPosition(block.position() + range.start);
        cursor.setPosition(cursor.position() + range.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(letters);
    }
}

/// Moves a heading that would end a page to the next one, with its text.
void KeepWithText(const QTextBlock& heading) {
    const QTextDocument& document = *heading.document();
    const double pageHeight = document.pageSize().height();
    const double top = document.documentLayout()->blockBoundingRect(heading).top();
    // The heading stays if more than 560 dots are left below its top. On pages 5000 high, one at
    // 9500 is 4500 down its page, has 500 left and moves.
    if (pageHeight - std::fmod(top, pageHeight) > 56 * Point)
        return;
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Merging changes only the page break and keeps the heading's level and margins.
    QTextCursor(heading).mergeBlockFormat(format);
}

bool Typeset(const QString& markdown, const QString& family, const QString& target) {
    QPdfWriter pdf(target);
    pdf.setResolution(DotsPerInch);
    pdf.setPageSize(QPageSize(QPageSize::A5));
    pdf.setPageMargins({34, 26, 34, 26}, QPageLayout::Point);

    QTextDocument document;
    // The layout must measure with the resolution of the PDF, or the line breaks and sizes would
    // not match the pages.
    document.documentLayout()->setPaintDevice(&pdf);
    document.setDefaultFont(QFont(family, static_cast<int>(Styles.front().size)));
    // The page margins belong to the PDF writer, whose width and height below are those of the
    // area inside them.
    document.setDocumentMargin(0);
    document.setIndentWidth(2.4 * Point);
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectCommonMark);
    const QSizeF page(pdf.width(), pdf.height());
    // Has to be set before the loop, as KeepWithText reads the page height and the position of
    // each heading.
    document.setPageSize(page);
    // Goes from top to bottom, because styles and page breaks push down what follows. When a
    // heading is measured, all that precedes it has its final form.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        ApplyStyle(block, family);
        if (block.blockFormat().headingLevel() > 0)
            KeepWithText(block);
    }
    pdf.setTitle(document.begin().text());

    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    for (int index = 0; index < document.pageCount(); ++index) {
        // The writer begins with a page of its own, so a new one is needed only from the second
        // on.
        if (index > 0)
            pdf.newPage();
        const QRectF part({0, index * page.height()}, page);
        // Page 2 of a document with pages 5000 high starts at 5000; shifting by -5000 brings it to
        // the top of the sheet.
        painter.setTransform(QTransform::fromTranslate(0, -part.top()));
        document.drawContents(&painter, part);
    }
    return painter.end();
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is constructed, so this must come first.
    // The tool then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // value() gives an empty string when the argument is missing, so the count can be checked
    // afterwards.
    QFile source(arguments.value(1));
    if (arguments.size() != 3 || !source.open(QIODevice::ReadOnly)) {
        qCritical("Usage: markdown-to-pdf SOURCE.md TARGET.pdf, with a source that can be read");
        return 2;
    }
    // The ending of the source's name chooses the font: guide-zh.md gets the Chinese one, guide.md
    // the other.
    const QString family = source.fileName().endsWith("-zh.md") ? "Noto Sans CJK SC" : "Noto Sans";
    return Typeset(QString::fromUtf8(source.readAll()), family, arguments[2]) ? 0 : 1;
}
