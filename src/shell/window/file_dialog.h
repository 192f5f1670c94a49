#pragma once

#include "platform/environment/prompts.h"

#include <QFileDialog>

#include <memory>

namespace vestar {

/// The program's own file dialog. It speaks Croatian whatever Qt's translations hold: its labels, buttons and tips,
/// the columns of its list, the kinds of the files, their sizes and the dates in the office's format.
std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, QFileDialog::AcceptMode purpose,
                                            QFileDialog::FileMode kind, QWidget* parent = nullptr);

} // namespace vestar
