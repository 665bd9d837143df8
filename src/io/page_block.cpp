/*
 * Takes the pages from mmap(), already populated, or falls back to new[]; mapped_ records which,
 * since the destructor must free them the same way.
 */
#include "io/page_block.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace dralvex {

PageBlock::PageBlock(std::size_t bytes) : size_(bytes) {
  // mmap() refuses a length of 0.
  if (bytes == 0) return;
#ifdef MAP_POPULATE
  void* const pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (pages != MAP_FAILED) {
    bytes_ = static_cast<char*>(pages);
    mapped_ = true;
    return;
  }
#endif
  bytes_ = new char[bytes];
}

PageBlock::~PageBlock() {
  if (mapped_) {
    ::munmap(bytes_, size_);
  } else {
    delete[] bytes_;
  }
}

}  // namespace dralvex
