// A cardset of 57 big JPEG cards written once per benchmark program into a temporary folder: the
// tables the benchmarks deal are cut from it.
#pragma once

#include "CardsetWriters.h"

#include <QString>
#include <QTemporaryDir>

namespace bench {

struct BigCardset {
    QTemporaryDir folder;
    QString path;
    BigCardset()
    {
        path = folder.filePath("big.dvp");
        writers::writeFile(path.toStdString(), writers::samplePcDvpJpeg(176, 260, 90, 57));
    }
};

inline BigCardset &Cards()
{
    static BigCardset cards;
    return cards;
}

} // namespace bench
