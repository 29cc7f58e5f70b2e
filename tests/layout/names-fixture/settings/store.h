/*
 * Keeps two integers, both starting at zero, in differently styled members.
 */
namespace ambrel::profile {
class Store {
    int m_size = 0;
    int size_ = 0;
};
} // namespace ambrel::profile
