// quorvantix-cli match SCREEN.png TEMPLATE.bmp TOL X1 Y1 X2 Y2   prints "X Y" ("0 0" = not found)
// quorvantix-cli match SCREEN.png TEMPLATE.bmp whole              whole-screen search (tolerance 10)
// The same search the program runs; the run state ("stopped") does not apply here.
#include "command.h"

#include "vision/capture.h"
#include "vision/matcher.h"

#include <QDir>
#include <QImageReader>

namespace {

constexpr const char *kUsage = "SCREEN.png TEMPLATE.bmp (TOL X1 Y1 X2 Y2 | whole)";

int usageError(const QString &why)
{
    qv::cli::err() << "match: " << why << "\nusage: quorvantix-cli match " << kUsage << Qt::endl;
    return 2;
}

QImage readPicture(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull())
        *error = reader.errorString();
    return img;
}

int run(const QStringList &args)
{
    const bool whole = args.size() == 3 && args[2] == QLatin1String("whole");
    if (!whole && args.size() != 7)
        return usageError(QStringLiteral("expected 3 or 7 arguments, got %1").arg(args.size()));

    int tol = 10;
    int n[4] = {0, 0, 0, 0};
    if (!whole) {
        bool ok = false;
        tol = args[2].toInt(&ok);
        if (!ok || tol < 0 || tol > 255)
            return usageError(QStringLiteral("tolerance must be a whole number from 0 to 255, not \"%1\"").arg(args[2]));
        const char *names[4] = {"X1", "Y1", "X2", "Y2"};
        for (int i = 0; i < 4; ++i) {
            n[i] = args[3 + i].toInt(&ok);
            if (!ok)
                return usageError(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(names[i], args[3 + i]));
        }
    }

    QString error;
    const QImage screen = readPicture(args[0], &error);
    if (screen.isNull()) {
        qv::cli::err() << "match: cannot read the screenshot " << QDir::toNativeSeparators(args[0]) << ": " << error
                       << Qt::endl;
        return 1;
    }
    const QImage tplImage = readPicture(args[1], &error);
    if (tplImage.isNull()) {
        qv::cli::err() << "match: cannot read the template " << QDir::toNativeSeparators(args[1]) << ": " << error
                       << Qt::endl;
        return 1;
    }
    if (!whole) {
        // A rectangle may reach past the picture's edges (the program's own do, by a few pixels),
        // but not beyond one picture's size from them.
        const int w = screen.width(), h = screen.height();
        const bool inRange = n[0] >= -w && n[0] <= 2 * w && n[2] >= -w && n[2] <= 2 * w && n[1] >= -h && n[1] <= 2 * h
                             && n[3] >= -h && n[3] <= 2 * h;
        if (!inRange)
            return usageError(QStringLiteral("the rectangle %1 %2 %3 %4 lies far outside the %5 x %6 screenshot")
                                  .arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]).arg(w).arg(h));
    }
    const QImage s = qv::PngToBmp(screen);
    const qv::Template tpl(tplImage);
    const QRect area = whole ? s.rect() : qv::searchRect(n[0], n[1], n[2], n[3]);
    const auto hit = qv::findTemplate(s, tpl, tol, area);
    const QPoint p = hit.value_or(QPoint(0, 0));
    qv::cli::out() << p.x() << ' ' << p.y() << Qt::endl;
    return 0;
}

const bool registered = qv::cli::add({"match", kUsage, run});

} // namespace
