#pragma once

#include "app/dialog_seam.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

// A watermark tab built offscreen, with the home folder in a temporary folder (so the
// "Glorvane" output folder lands there), dialogs answered and boxes recorded.
class TabTest : public testing::Test {
  protected:
    TabTest();
    ~TabTest() override;

    // Writes `bytes` as the source file `name` in a folder of its own; returns its path.
    QString source(const QString& name, const std::string& bytes);
    QString output_folder() const;
    QString output(const QString& name) const;
    // The files in the output folder, by name.
    QStringList outputs() const;
    QStringList box_messages() const;

    QTemporaryDir home;
    QTemporaryDir sources;
    std::unique_ptr<QWidget> frame = std::make_unique<QWidget>();
    app::seam::Script script;

  private:
    QByteArray previous_home_;
};
