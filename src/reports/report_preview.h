// The one thing a print command needs of a report: show its print preview. The report engine implements it.
#pragma once

namespace kv {

class ReportPreview {
 public:
  virtual ~ReportPreview() = default;

  // Shows the preview and returns when the user has closed it; the user prints from the preview.
  virtual void ShowPreview() = 0;
};

}  // namespace kv
