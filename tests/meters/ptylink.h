#pragma once
// A simulated meter on a pseudo-terminal with the real QSerialPort link
// opened on it. A missing pty fails the test; it never skips.

#include "base/qtseriallink.h"
#include "ptymeter.h"

#include <gtest/gtest.h>

#include <memory>

// The driver's writes to the meter, in order.
inline QList<QByteArray> incoming(const vorlix::metersim::PtyMeter& meter)
{
    QList<QByteArray> list;
    for (const auto& e : meter.events())
        if (e.incoming)
            list << e.bytes;
    return list;
}

struct PtyLink {
    vorlix::metersim::PtyMeter meter;
    std::unique_ptr<vorlix::QtSerialLink> link;

    explicit PtyLink(const QList<vorlix::metersim::Rule>& script = {})
        : meter(script)
    {
        QString error;
        EXPECT_TRUE(meter.start(&error)) << error.toStdString();
        link = std::make_unique<vorlix::QtSerialLink>(meter.slavePath());
        EXPECT_TRUE(link->open(&error)) << error.toStdString();
        link->setTranscriptEnabled(true);
    }
};
