#pragma once

// Which way a transfer moves the radio's image: Upload reads it from the
// radio, Download writes the document's settings into it.
enum class HTransferDirection { Upload, Download };
