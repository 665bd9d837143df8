// A block of memory taken from the system in whole pages and made present
// at once where the system can (one request, in place of a fault at the
// first touch of each page), for an arena that fills each block it takes:
// a fault costs far more than making a page present among many. Where the
// pages cannot be taken so, the block comes from the heap, its pages
// present as they are touched. Its bytes start undefined.
#ifndef DRALVEX_IO_PAGE_BLOCK_H_
#define DRALVEX_IO_PAGE_BLOCK_H_

#include <cstddef>
#include <memory>

namespace dralvex {

class PageBlock {
 public:
  PageBlock() = default;
  // At least `bytes` bytes (none for 0).
  explicit PageBlock(std::size_t bytes);
  PageBlock(PageBlock&& other) noexcept { swap(other); }
  PageBlock& operator=(PageBlock&& other) noexcept {
    PageBlock gone(std::move(other));
    swap(gone);
    return *this;
  }
  PageBlock(const PageBlock&) = delete;
  PageBlock& operator=(const PageBlock&) = delete;
  ~PageBlock();

  char* get() const { return bytes_; }
  std::size_t size() const { return size_; }

 private:
  void swap(PageBlock& other) noexcept {
    std::swap(bytes_, other.bytes_);
    std::swap(size_, other.size_);
    std::swap(mapped_, other.mapped_);
  }

  char* bytes_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;  // from the system's pages, else from the heap
};

}  // namespace dralvex

#endif  // DRALVEX_IO_PAGE_BLOCK_H_
