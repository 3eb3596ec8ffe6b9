#include "station/processing/cloud_base.h"

namespace ostrel {

void NGO2MinMain(Station&) {
  // Filled when the cloud-base processing is built.
}

}  // namespace ostrel
