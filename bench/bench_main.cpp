// Prints how long the shared helpers take on the volumes of a busy year: formatting the
// amounts of a large report and filling its grid. Not a test; run it by hand.
#include "common/AmountInWords.h"
#include "common/NumberFormat.h"
#include "platform/Currency.h"
#include "platform/Grid.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

template <typename Work> void measure(const char* what, int count, Work work)
{
    QElapsedTimer t;
    t.start();
    work();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    std::printf("%-40s %8d in %9.2f ms  (%.3f us each)\n", what, count, ms, ms * 1000.0 / count);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRows = 200000;

    volatile qint64 sink = 0;
    measure("FormatAmt, lakh grouping", kRows, [&] {
        for (int i = 0; i < kRows; ++i)
            sink = sink + Modulemetro::FormatAmt(Currency::fromRaw(qint64(i) * 123457).toVariant(), 2, true, true).size();
    });
    measure("ValNoComma of grouped text", kRows, [&] {
        const QString text = QStringLiteral("1,23,45,678.90");
        for (int i = 0; i < kRows; ++i)
            sink = sink + qint64(Modulemetro::ValNoComma(text));
    });
    measure("AmtInWords", kRows / 10, [&] {
        for (int i = 0; i < kRows / 10; ++i)
            sink = sink + Modulemetro::AmtInWords(double(i) * 1234.56).size();
    });
    measure("Grid fill, 8 columns", kRows, [&] {
        Grid grid;
        grid.setRedraw(false);
        grid.setCols(8);
        grid.setRows(kRows + 1);
        for (int r = 1; r <= kRows; ++r)
            for (int c = 0; c < 8; ++c)
                grid.setTextMatrix(r, c, QStringLiteral("cell"));
        grid.setRedraw(true);
    });
    return 0;
}
