#pragma once
// A simulated meter on a pseudo-terminal with the real QSerialPort link
// opened on it, on the test clock unless a test is about real pacing. A
// missing pty fails the test; it never skips.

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

enum class PtyTime { Test, Real };

struct PtyLink {
    vorlix::metersim::PtyMeter meter;
    std::unique_ptr<vorlix::QtSerialLink> link;

    explicit PtyLink(const QList<vorlix::metersim::Rule>& script = {}, PtyTime time = PtyTime::Test)
        : meter(script)
    {
        if (time == PtyTime::Test)
            meter.useTestClock();
        QString error;
        EXPECT_TRUE(meter.start(&error)) << error.toStdString();
        link = meter.openLink(&error);
        EXPECT_TRUE(link) << error.toStdString();
        if (link)
            link->setTranscriptEnabled(true);
    }
};
